/*
 * Holds pending actions that move on only through run_tick and run_loads. Timers and intervals are
 * counters inside listeners on one signal, tickers listen on another, and loads wait in a list of
 * weak pointers.
 */
#include "platform/clock.hpp"

namespace tarnwick {
namespace {

Signal<> tickers;
Signal<> timers;
std::vector<std::weak_ptr<Action>> loads;

int ticks_in(int milliseconds) {
  // Rounds up to whole ticks, with at least one: 100 ms is 2.4 ticks and becomes 3, and 0 ms
  // becomes 1.
  return std::max(1, (milliseconds * ticks_per_second + 999) / 1000);
}

}  // namespace

Subscription start_ticker(Action action) {
  return tickers.listen(std::move(action));
}

Subscription start_timer(int milliseconds, Action action) {
  return timers.listen([left = ticks_in(milliseconds), action = std::move(action)]() mutable {
    // The count rests at zero, so the action runs once however long the subscription is held.
    if (left > 0 && --left == 0) action();
  });
}

Subscription start_interval(int milliseconds, Action action) {
  return timers.listen([period = ticks_in(milliseconds), gone = 0, action = std::move(action)]() mutable {
    gone = (gone + 1) % period;
    if (gone == 0) action();
  });
}

Subscription start_load(Action work) {
  auto kept = std::make_shared<Action>(std::move(work));
  loads.push_back(kept);
  return kept;
}

bool run_loads() {
  // Taking the list first keeps the loop valid when work queues more loads.
  const auto due = std::exchange(loads, {});
  for (const auto& load : due) {
    // The subscription owns the work, so dropping it before this point cancels the load.
    if (const auto work = load.lock()) (*work)();
  }
  return !due.empty();
}

void run_tick() {
  timers();
  tickers();
}

}  // namespace tarnwick
