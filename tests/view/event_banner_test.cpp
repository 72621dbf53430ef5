/*
 * Breaks the core or meets the goals directly, then counts ticks to see when a banner ends, what
 * it changes and that the game stays paused. The checks sit a few ticks either side of
 * banner_ticks, so they depend on its exact length.
 */
#include "shell/main_state.hpp"
#include "support/screen_test.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

constexpr int banner_ticks = 72;  // three seconds

class Event_banner_test : public Screen_test {};

TEST_F(Event_banner_test, ABrokenCoreCostsAFifthOfEachResourceDownToItsFloor) {
  launch_game();
  set_speed(2);
  // Index 0 is filler, as slots count from 1.
  const std::array<int, 6> before{0, 500, 12'345, 10, 10, 40};
  for (int slot = 1; slot <= resource_count; ++slot) Main::set_r_value(Resource{slot}, before.at(slot));

  events().core_broken();
  tick(banner_ticks - 2);
  EXPECT_TRUE(shows("defend_logo.png"));
  EXPECT_FALSE(Main::speed_run_yn);
  EXPECT_EQ(Main::get_r_value(Resource::bone), 500);

  tick(3);
  EXPECT_FALSE(shows("defend_logo.png"));
  // A fifth off 500 leaves 400, which the floor lifts to 1,000, more than there was before. The
  // soul's 12,345 loses 2,469 and stays clear of any floor.
  EXPECT_EQ(Main::get_r_value(Resource::bone), 1'000);
  EXPECT_EQ(Main::get_r_value(Resource::soul), 9'876);
  EXPECT_EQ(Main::get_r_value(Resource::resentment), 20);
  EXPECT_EQ(Main::get_r_value(Resource::research_point), 8);
  EXPECT_EQ(Main::get_r_value(Resource::food), 50);
  EXPECT_FALSE(Main::speed_run_yn);  // until the player picks a speed
}

TEST_F(Event_banner_test, CompletedGoalsWaitForTheCoreBanner) {
  launch_game();
  events().core_broken();
  tick();
  Main::make_goal_stat = Goal_stat::met;
  tick(banner_ticks - 5);
  EXPECT_EQ(Main::make_goal_stat, Goal_stat::met);

  // 68 ticks have passed since the core broke. These make 74, by when its banner is over and the
  // logo belongs to the goals' own.
  tick(6);
  EXPECT_EQ(Main::make_goal_stat, Goal_stat::announced);
  EXPECT_TRUE(shows("defend_logo.png"));
  EXPECT_TRUE(shows("hint_00001"));
}

TEST_F(Event_banner_test, APauseUnderAHoldingPanelShowsOnTheBarOnceTheHoldIsGone) {
  launch_game();
  set_speed(1);
  click("btn_research.jpg");
  Main::make_goal_stat = Goal_stat::met;
  tick(banner_ticks + 2);
  // The checks of the bar mean nothing unless the game has been paused by now, so a failure ends
  // the test here.
  ASSERT_FALSE(Main::speed_run_yn);
  EXPECT_TRUE(shows("speed_board_b.jpg"));  // as the player left it, under the panel's cover
  EXPECT_FALSE(shows("speed_board_a.jpg"));

  click("btn_cancel.png");
  EXPECT_TRUE(shows("speed_board_a.jpg"));
  EXPECT_FALSE(shows("speed_board_b.jpg"));
}

}  // namespace
}  // namespace tarnwick
