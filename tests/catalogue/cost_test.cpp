/*
 * Checks that a cost is paid in full or not at all, and how percentage cuts round and where they
 * stop.
 */
#include "catalogue/cost.hpp"

#include "support/fresh_game.hpp"

namespace tarnwick {
namespace {

using Costs = Fresh_game;

TEST_F(Costs, ArePaidWholeOrNotAtAll) {
  EXPECT_FALSE((Cost{100, 100, 401}.try_pay()));
  EXPECT_EQ(Main::get_r_value(Resource::bone), 9000);

  EXPECT_TRUE((Cost{100, 6000, 400}.try_pay()));
  EXPECT_EQ(Main::get_r_value(Resource::bone), 8900);
  EXPECT_EQ(Main::get_r_value(Resource::soul), 0);
  EXPECT_EQ(Main::get_r_value(Resource::resentment), 0);
}

TEST_F(Costs, CutsRoundWhatIsTakenOffAndHaveAnEnd) {
  // A quarter of 10 is 2.5, which rounds to 3 and leaves 7.
  EXPECT_EQ((Cost{10, 40, 0}.cut(25)), (Cost{7, 30, 0}));
  EXPECT_EQ((Cost{10, 40, 0}.cut(130)), Cost{});
  EXPECT_EQ(cut_period(1200, 25), 900);
  EXPECT_EQ(cut_period(1200, 130), 1);
}

}  // namespace
}  // namespace tarnwick
