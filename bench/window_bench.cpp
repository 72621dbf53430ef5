#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <exception>
#include <optional>

#include "app/application.hpp"
#include "platform/clock.hpp"
#include "platform/window.hpp"
#include "shell/main_state.hpp"
#include "support/late_game.hpp"
#include "world/events.hpp"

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

// The share of a core that the real program takes, in a real window, while nobody touches it: on the title,
// or in the late game paused on its crowded first floor. Skipped where there is no display.
void left_alone(benchmark::State& state, bool late_game) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for ([[maybe_unused]] const auto iteration : state) {
    std::optional<Window> window;
    try {
      window.emplace("Tarnwick");
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      return;
    }
    Stage stage;
    Application application;
    double cpu_start = 0;
    double wall_start = 0;
    const Subscription settled = start_timer(settle_ms, [&] {
      if (late_game) {
        application.start_new_game({.setting_newbie_hint_yn = false});
        start_late_game();
        Main::speed_run_yn = false;
        events().refresh_map();
        events().refresh_floors();
      }
    });
    const Subscription begun = start_timer(2 * settle_ms, [&] {
      cpu_start = cpu_seconds();
      wall_start = wall_seconds();
    });
    const Subscription ended = start_timer(2 * settle_ms + measure_ms, [&] { host().exit(); });
    window->run(stage);
    state.SetIterationTime(wall_seconds() - wall_start);
    state.counters["core_percent"] = 100 * (cpu_seconds() - cpu_start) / (wall_seconds() - wall_start);
  }
}

void title_left_alone(benchmark::State& state) {
  left_alone(state, false);
}

void paused_late_game_left_alone(benchmark::State& state) {
  left_alone(state, true);
}

BENCHMARK(title_left_alone)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(paused_late_game_left_alone)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarnwick
