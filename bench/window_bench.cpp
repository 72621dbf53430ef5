#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>
#include <optional>

#include "app/application.hpp"
#include "platform/clock.hpp"
#include "platform/window.hpp"
#include "shell/main_state.hpp"
#include "support/late_game.hpp"
#include "world/events.hpp"
#include "world/new_game_settings.hpp"

namespace tarnwick {
namespace {

constexpr int settle_ms = 5000;    // for the title to come up and the first drawings to be made
constexpr int measure_ms = 30000;  // of a screen left alone

double cpu_seconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double wall_seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// What a run of the real program in a real window is told: once the title has settled, and when the
// measured span begins.
struct Window_run {
  std::function<void(Application&, Stage&)> settled = [](Application&, Stage&) {};
  std::function<void(Stage&)> begun = [](Stage&) {};
};

// Runs the real program in a real window: it settles, is measured for `measured_ms`, and closes. Gives the
// wall seconds measured, or nothing, with the benchmark skipped, where there is no display.
std::optional<double> run_in_window(benchmark::State& state, int measured_ms, const Window_run& run) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::optional<Window> window;
  try {
    window.emplace("Tarnwick");
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return std::nullopt;
  }
  Stage stage;
  Application application;
  double wall_start = 0;
  const Subscription settled = start_timer(settle_ms, [&] { run.settled(application, stage); });
  const Subscription begun = start_timer(2 * settle_ms, [&] {
    wall_start = wall_seconds();
    run.begun(stage);
  });
  const Subscription ended = start_timer(2 * settle_ms + measured_ms, [&] { host().exit(); });
  window->run(stage);
  return wall_seconds() - wall_start;
}

// The most memory that the process has held so far, in megabytes: of this run alone when it is the only
// benchmark run (--benchmark_filter).
double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

enum class Shown { title, late_game_paused, late_game_running };

// The share of a core that the real program takes, in a real window, while nobody touches it: on the title,
// or in the late game on its crowded first floor, paused or at normal speed. Skipped where there is no
// display.
void left_alone(benchmark::State& state, Shown shown) {
  for ([[maybe_unused]] const auto iteration : state) {
    double cpu_start = 0;
    Window_run run;
    if (shown != Shown::title) {
      run.settled = [shown](Application& application, Stage& /*stage*/) {
        application.start_new_game({.setting_newbie_hint_yn = false});
        start_late_game();
        Main::speed_run_yn = shown == Shown::late_game_running;
        Main::run_speed = 1;
        events().refresh_map();
        events().refresh_floors();
      };
    }
    run.begun = [&](Stage& stage) {
      cpu_start = cpu_seconds();
      if (shown != Shown::late_game_running) return;
      // Kept as crowded as it began, and running on when the core falls, as a player would press play.
      stage.root().every_tick([ticks = 0]() mutable {
        Main::speed_run_yn = true;
        if (++ticks % Main::fps_num == 0) refill_late_game();
      });
    };
    const std::optional<double> took = run_in_window(state, measure_ms, run);
    if (!took) return;
    state.SetIterationTime(*took);
    state.counters["core_percent"] = 100 * (cpu_seconds() - cpu_start) / *took;
    state.counters["peak_mb"] = peak_megabytes();
  }
}

void title_left_alone(benchmark::State& state) {
  left_alone(state, Shown::title);
}

void paused_late_game_left_alone(benchmark::State& state) {
  left_alone(state, Shown::late_game_paused);
}

void running_late_game_left_alone(benchmark::State& state) {
  left_alone(state, Shown::late_game_running);
}

// The largest floor that the wizard allows, running at a zoom in percent, in a real window: the ticks
// that it keeps up with, of the 24 a second that are due, and the longest wait between two of them.
void largest_floor_in_window(benchmark::State& state) {
  constexpr int run_ms = 10000;
  for ([[maybe_unused]] const auto iteration : state) {
    int ticks = 0;
    double last = 0;
    double longest = 0;
    const Window_run run{
        .settled =
            [&](Application& application, Stage& stage) {
              application.start_new_game({.setting_dungeon_width = 100,
                                          .setting_dungeon_height = 100,
                                          .setting_newbie_hint_yn = false});
              stage.turn_wheel(static_cast<int>(state.range(0)) - 100);  // a step is a hundredth
              Main::speed_run_yn = true;
            },
        .begun =
            [&](Stage& stage) {
              stage.root().every_tick([&] {
                const double now = wall_seconds();
                if (ticks++ > 0) longest = std::max(longest, now - last);
                last = now;
              });
            },
    };
    const std::optional<double> took = run_in_window(state, run_ms, run);
    if (!took) return;
    state.SetIterationTime(*took);
    state.counters["ticks_per_second"] = ticks / *took;
    state.counters["longest_tick_ms"] = 1000 * longest;
  }
}

BENCHMARK(largest_floor_in_window)
    ->ArgName("zoom")
    ->Arg(5)
    ->Arg(25)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK(title_left_alone)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(paused_late_game_left_alone)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(running_late_game_left_alone)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarnwick
