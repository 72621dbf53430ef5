#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "shell/main_state.hpp"
#include "support/harness.hpp"
#include "support/late_game.hpp"
#include "support/scratch_folder.hpp"
#include "world/dungeon.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

using Stopwatch = std::chrono::steady_clock;

// The desktop's full screen, drawn by the software renderer.
Harness::Options full_screen(const Scratch_folder& saves) {
  return {.platform = Platform::desktop, .screen = {1920, 1080}, .saves = saves.path()};
}

void start(Harness& game, const New_game_settings& settings) {
  game.boot();
  game.application().start_new_game(settings);
  game.tick();
}

// The time shown is the mean; `worst_ms` is the slowest, and `shown` the number of things on the screen.
// The first drawing, which makes the canvas, is left out: a window has one from the start.
template <class Work>
void time_each(benchmark::State& state, Harness& game, Work work) {
  game.draw();
  double worst = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    const auto begin = Stopwatch::now();
    work();
    const std::chrono::duration<double> took = Stopwatch::now() - begin;
    worst = std::max(worst, took.count());
    state.SetIterationTime(took.count());
  }
  state.counters["worst_ms"] = 1000 * worst;
  state.counters["shown"] = static_cast<double>(game.tree().size());
}

// The late game running at double speed on its crowded first floor: one tick, with its pass, and its
// drawing. Its core is mended before each tick, so that the game runs through every frame: broken, the core
// would stop the game behind its banner, and most frames would show a held game. `held` counts the frames
// in which the game did not run.
void late_game_frame(benchmark::State& state) {
  const Scratch_folder saves;
  Harness game(full_screen(saves));
  start(game, {.setting_newbie_hint_yn = false});
  start_late_game();
  Main::speed_run_yn = true;
  Main::run_speed = 2;
  events().refresh_map();
  events().refresh_floors();
  game.tick();
  int held = 0;
  time_each(state, game, [&] {
    refill_late_game();
    db_dungeon& core = Dungeon::cell(Dungeon::core_place());
    core.room_hp = core.room_max_hp;
    const int timer = Main::game_timer;
    game.tick();
    game.draw();
    if (Main::game_timer == timer) ++held;
  });
  state.counters["held"] = held;
}

BENCHMARK(late_game_frame)->Iterations(480)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int largest_side = 100;

void start_largest_floor(Harness& game, double scale) {
  start(game, {.setting_dungeon_width = largest_side,
               .setting_dungeon_height = largest_side,
               .setting_newbie_hint_yn = false});
  game.wheel(static_cast<int>(std::lround((scale - 1) * 100)));  // a step is a hundredth
  game.tick();
}

// A 100 by 100 floor, ticked and drawn, at a zoom in percent.
void largest_floor_frame(benchmark::State& state) {
  const Scratch_folder saves;
  Harness game(full_screen(saves));
  start_largest_floor(game, state.range(0) / 100.0);
  time_each(state, game, [&] {
    game.tick();
    game.draw();
  });
}

BENCHMARK(largest_floor_frame)
    ->ArgName("zoom")
    ->Arg(5)
    ->Arg(25)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same floor built anew, as after a room is finished, and drawn.
void largest_floor_rebuild(benchmark::State& state) {
  const Scratch_folder saves;
  Harness game(full_screen(saves));
  start_largest_floor(game, state.range(0) / 100.0);
  time_each(state, game, [&] {
    events().refresh_map();
    game.tick();
    game.draw();
  });
}

BENCHMARK(largest_floor_rebuild)
    ->ArgName("zoom")
    ->Arg(5)
    ->Arg(25)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
