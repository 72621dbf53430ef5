#include "platform/signal.hpp"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// A listener that drops another and brings in a third, during a call: the rest of that call goes on as it
// began, and the newcomer waits for the next.
TEST(Signal, AListenerThatDropsAndAddsOthersLeavesTheCallInProgressAlone) {
  Signal<> signal;
  int last_calls = 0;
  int newcomer_calls = 0;
  Subscription dropped = signal.listen([] {});
  Subscription newcomer;
  const Subscription changer = signal.listen([&] {
    dropped.reset();
    if (!newcomer) newcomer = signal.listen([&] { ++newcomer_calls; });
  });
  const Subscription last = signal.listen([&] { ++last_calls; });

  signal();
  EXPECT_EQ(last_calls, 1);
  EXPECT_EQ(newcomer_calls, 0);
  signal();
  EXPECT_EQ(last_calls, 2);
  EXPECT_EQ(newcomer_calls, 1);
}

}  // namespace
}  // namespace tarnwick
