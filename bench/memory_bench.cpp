#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "support/harness.hpp"
#include "support/scratch_folder.hpp"
#include "support/title_clicks.hpp"

namespace tarnwick {
namespace {

constexpr double kib = 1024;
constexpr int cover_ticks = 102;
constexpr int settling_cycles = 3;  // before the first reading: caches fill and the allocator finds its feet

// Bytes the allocator has handed out and not had back.
double heap_in_use() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// Resident set size, in bytes.
double resident() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident_pages = 0;
  statm >> pages >> resident_pages;
  return static_cast<double>(resident_pages) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void click(Harness& game, const std::string& target) {
  const auto place = game.find(target);
  if (!place) throw std::runtime_error("not on the screen: " + target);
  game.click(*place);
  game.tick();
}

// Back to the title through the menu, and into the saved game again through the load list.
void leave_and_load(Harness& game) {
  click(game, "btn_menu.jpg");
  click(game, "btn_restart.jpg");
  click(game, "btn_ok.png");
  game.tick(cover_ticks);
  click_into_saved_game(game, 1);
  game.tick(cover_ticks);
  game.heard();  // else the harness's own record of the sounds grows
}

// Memory after each cycle of a load and a return to the title. `heap_kib_per_cycle` and `rss_kib_per_cycle`
// are the growth from the end of the settling cycles to the last; both should stay near nothing.
void load_and_return_to_title(benchmark::State& state) {
  const Scratch_folder saves;
  Harness game({.platform = Platform::desktop, .screen = {1280, 768}, .saves = saves.path()});
  game.boot();
  click_into_new_game(game, {.setting_newbie_hint_yn = false});
  game.tick(Main::fps_num * 60);
  click(game, "btn_menu.jpg");
  click(game, "btn_save.jpg");
  click(game, "data1");
  click(game, "btn_cancel.png");
  click(game, "btn_return.jpg");
  for (int cycle = 0; cycle < settling_cycles; ++cycle) leave_and_load(game);

  const double heap_before = heap_in_use();
  const double rss_before = resident();
  for ([[maybe_unused]] const auto iteration : state) leave_and_load(game);
  const auto cycles = static_cast<double>(state.iterations());
  state.counters["heap_kib"] = heap_in_use() / kib;
  state.counters["rss_kib"] = resident() / kib;
  state.counters["heap_kib_per_cycle"] = (heap_in_use() - heap_before) / kib / cycles;
  state.counters["rss_kib_per_cycle"] = (resident() - rss_before) / kib / cycles;
}

BENCHMARK(load_and_return_to_title)->Iterations(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
