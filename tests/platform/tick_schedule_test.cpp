#include "platform/tick_schedule.hpp"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using Time = Tick_schedule::Time;

constexpr auto tick = std::chrono::nanoseconds(1s) / ticks_per_second;

// Runs the schedule for `span` of real time and counts the ticks taken. The loop wakes `late` after each
// tick falls due, or sooner when an event comes every `events`.
int ticks_taken(Tick_schedule& schedule, Time& now, std::chrono::nanoseconds span,
                std::chrono::nanoseconds late = 0ns, std::chrono::nanoseconds events = 1h) {
  int taken = 0;
  for (const Time end = now + span; now < end;) {
    taken += schedule.take_tick(now) ? 1 : 0;
    now = std::min(schedule.next_due() + late, now + events);
  }
  return taken;
}

TEST(Tick_schedule, keeps_to_the_second_however_late_the_loop_wakes) {
  const struct {
    std::chrono::nanoseconds late, events;
  } cases[] = {{0ns, 1h}, {3ms, 1h}, {tick - 1ms, 1h}, {2ms, 7ms}, {0ns, 1ms}};
  for (const auto& [late, events] : cases) {
    Time now{};
    Tick_schedule schedule(now);
    EXPECT_EQ(ticks_taken(schedule, now, 600s, late, events), 600 * ticks_per_second) << late.count();
  }
}

TEST(Tick_schedule, after_a_stall_goes_on_at_the_usual_pace_without_catching_up) {
  Time now{};
  Tick_schedule schedule(now);
  ticks_taken(schedule, now, 1s);
  now += 5s;  // the machine was busy elsewhere
  EXPECT_TRUE(schedule.take_tick(now));
  EXPECT_FALSE(schedule.take_tick(now));
  EXPECT_NEAR((schedule.next_due() - now).count(), tick.count(), 1);
  EXPECT_EQ(ticks_taken(schedule, now, 10s + tick / 2), 10 * ticks_per_second);
}

}  // namespace
}  // namespace tarnwick
