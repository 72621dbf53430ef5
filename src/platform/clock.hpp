#pragma once

#include "platform/signal.hpp"

// The game's time. It moves only when it is stepped, by the window's loop or by the driver.
namespace tarnwick {

constexpr int ticks_per_second = 24;

// Runs `action` on every tick, from the next one on.
[[nodiscard]] Subscription start_ticker(Action action);

// Timers fire between ticks.
[[nodiscard]] Subscription start_timer(int milliseconds, Action action);
[[nodiscard]] Subscription start_interval(int milliseconds, Action action);

// Queues slow work, such as reading a file, for the time between ticks.
[[nodiscard]] Subscription start_load(Action work);

// Does the work that is queued now, and says whether there was any. What that queues waits its turn.
bool run_loads();

// Moves on by one tick: the timers that fall due before it, and then the tickers.
void run_tick();

}  // namespace tarnwick
