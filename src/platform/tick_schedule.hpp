#pragma once

#include <chrono>
#include <cstdint>

#include "platform/clock.hpp"

namespace tarnwick {

// When ticks fall due in real time. Each is counted from one starting point, so that lateness never adds
// up to drift; after a stall the count starts afresh, so that the game does not race to catch up.
class Tick_schedule {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit Tick_schedule(Time now) : start_(now) {}

  Time next_due() const { return start_ + std::chrono::ceil<Time::duration>(Ticks(ticks_run_)); }

  // Says whether a tick is due, and if so counts it as run.
  bool take_tick(Time now) {
    if (now < next_due()) return false;
    if (now - next_due() >= Ticks(1)) *this = Tick_schedule(now);
    ++ticks_run_;
    return true;
  }

 private:
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ticks_per_second>>;

  Time start_;
  std::int64_t ticks_run_ = 0;
};

}  // namespace tarnwick
