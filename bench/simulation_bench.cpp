#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "shell/main_state.hpp"
#include "simulation/simulation.hpp"
#include "support/late_game.hpp"

namespace tarnwick {
namespace {

// Two days of the late game, kept at its full crowd, at a tenth of its population and at all of it.
// Only the passes are timed: the time shown is their mean, and `worst_ms` is the processor time of the
// slowest, which leaves out the turns that other programs take.
void late_game_pass(benchmark::State& state) {
  using Stopwatch = std::chrono::steady_clock;
  start_late_game(static_cast<int>(state.range(0)));
  Simulation simulation;
  std::clock_t worst = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    refill_late_game();
    const std::clock_t used = std::clock();
    const auto start = Stopwatch::now();
    simulation.pass();
    const std::chrono::duration<double> took = Stopwatch::now() - start;
    worst = std::max(worst, std::clock() - used);
    state.SetIterationTime(took.count());
  }
  state.counters["worst_ms"] = 1000.0 * static_cast<double>(worst) / CLOCKS_PER_SEC;
}

BENCHMARK(late_game_pass)
    ->ArgName("tenths")
    ->Arg(1)
    ->Arg(10)
    ->Iterations(2 * Main::game_timer_day)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
