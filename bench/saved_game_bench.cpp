#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "app/reset.hpp"
#include "menu/data.hpp"
#include "menu/slot_file.hpp"
#include "platform/storage.hpp"
#include "shell/main_state.hpp"
#include "simulation/simulation.hpp"
#include "support/late_game.hpp"
#include "support/saved_slots.hpp"
#include "support/scratch_folder.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

// The saves go to memory where it can, so that the disk's sync is left out: what is timed is how long a
// save holds the game. The other two read what the first wrote.
class Late_slots {
 public:
  Late_slots() {
    const std::filesystem::path memory = "/dev/shm";
    folder_ = std::filesystem::is_directory(memory) ? memory / "tarnwick-bench" : scratch_.path() / "saves";
    std::filesystem::create_directories(folder_);
    set_storage_folder(folder_);
    start_late_game();
  }
  Late_slots(const Late_slots&) = delete;
  Late_slots& operator=(const Late_slots&) = delete;
  ~Late_slots() {
    std::error_code ignored;
    if (folder_.parent_path() == "/dev/shm") std::filesystem::remove_all(folder_, ignored);
  }

 private:
  Scratch_folder scratch_;
  std::filesystem::path folder_;
};

Late_slots& late_slots() {
  static Late_slots slots;
  return slots;
}

// What a save holds the game for: the copy of the state, which is all that the game thread does.
void late_game_save(benchmark::State& state) {
  late_slots();
  for ([[maybe_unused]] const auto iteration : state) {
    Data::start_save(1);
    state.PauseTiming();
    Data::finish_saves();
    state.ResumeTiming();
  }
  constexpr double megabyte = 1 << 20;
  state.counters["json_MB"] = static_cast<double>(Data::state_json().size()) / megabyte;
  state.counters["slot_MB"] = static_cast<double>(std::filesystem::file_size(slot_path(1))) / megabyte;
}
BENCHMARK(late_game_save)->Unit(benchmark::kMillisecond)->Iterations(10);

// A whole save, the copy and the worker's part: the JSON, the loader's check, packing and writing.
void late_game_save_whole(benchmark::State& state) {
  late_slots();
  for ([[maybe_unused]] const auto iteration : state) {
    if (!Data::Save_game(1)) state.SkipWithError("the save failed");
  }
}
BENCHMARK(late_game_save_whole)->Unit(benchmark::kMillisecond)->Iterations(10);

// Saves at dusk and dawn, as the play screen has them saved.
class Auto_saves : public Game_events {
  void auto_save_due() override { Data::start_save(Data::auto_save_slot); }
};

double seconds_of(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The longest tick of the three seconds around a dusk of the late game, the save in flight. Its time is
// the wall clock's; `cpu_ms` is the game thread's own processor time in the same tick, which other
// programs and the save worker leave out.
void late_game_dusk(benchmark::State& state) {
  late_slots();
  Simulation simulation;
  Auto_saves saves;
  const Watching watching(saves);
  double longest_cpu = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    refill_late_game();
    Main::daytime_yn = true;
    Main::game_timer = Main::game_timer_day / 2 - Main::fps_num;
    double longest = 0;
    for (int tick = 0; tick < 3 * Main::fps_num; ++tick) {
      const double cpu = seconds_of(CLOCK_THREAD_CPUTIME_ID);
      const double wall = seconds_of(CLOCK_MONOTONIC);
      simulation.pass();
      Data::report_saves();
      longest = std::max(longest, seconds_of(CLOCK_MONOTONIC) - wall);
      longest_cpu = std::max(longest_cpu, seconds_of(CLOCK_THREAD_CPUTIME_ID) - cpu);
    }
    if (Main::daytime_yn) state.SkipWithError("dusk did not come");
    Data::finish_saves();
    state.SetIterationTime(longest);
  }
  state.counters["cpu_ms"] = 1000 * longest_cpu;
}
BENCHMARK(late_game_dusk)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

void late_game_load(benchmark::State& state) {
  late_slots();
  if (!Data::Save_game(1)) state.SkipWithError("the save failed");
  for ([[maybe_unused]] const auto iteration : state) {
    const Checked_game game = Data::check_slot(1);
    if (!game) state.SkipWithError("the slot was refused");
    init_vars_2();
    Data::Load_game(game);
  }
}
BENCHMARK(late_game_load)->Unit(benchmark::kMillisecond)->Iterations(10);

void five_late_labels(benchmark::State& state) {
  late_slots();
  for (int slot = 0; slot < Data::slot_count; ++slot) {
    if (!Data::Save_game(slot)) state.SkipWithError("the save failed");
  }
  for ([[maybe_unused]] const auto iteration : state) Data::init_vars();
}
BENCHMARK(five_late_labels)->Unit(benchmark::kMillisecond)->Iterations(20);

// The start-up's reading of five slots that each unpack to 2 GiB of blanks, a few hundred kilobytes on the
// disk: what the lists read of a slot is bounded, whatever it unpacks to.
void five_labels_of_blanks(benchmark::State& state) {
  late_slots();
  constexpr std::size_t blanks = std::size_t{2} << 30;
  if (!packed_runs(slot_path(0), {{" ", blanks}})) state.SkipWithError("the slot could not be packed");
  for (int slot = 1; slot < Data::slot_count; ++slot) {
    std::filesystem::copy_file(slot_path(0), slot_path(slot),
                               std::filesystem::copy_options::overwrite_existing);
  }
  for ([[maybe_unused]] const auto iteration : state) Data::init_vars();
  if (Data::savedata_arr[0].status != Slot_status::damaged) state.SkipWithError("the slot was not damaged");
}
BENCHMARK(five_labels_of_blanks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tarnwick
