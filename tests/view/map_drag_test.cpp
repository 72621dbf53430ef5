#include "shell/main_state.hpp"
#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

class Map_drag_test : public Screen_test, public testing::WithParamInterface<std::tuple<double, bool>> {};

// A press that moves the map by 3 units or more is a drag, and opens no area.
TEST_P(Map_drag_test, OnlyAPressThatHardlyMovedOpensItsArea) {
  const auto [moved, opens] = GetParam();
  launch_game();
  set_speed(1);
  const Point area = area_of("area_3_3").centre();
  game().drag(area, area + Point{moved, 0});
  tick();

  const int before = Main::game_timer;
  tick(10);
  EXPECT_EQ(Main::game_timer == before, opens);  // an open area holds the game
}

INSTANTIATE_TEST_SUITE_P(Moves, Map_drag_test,
                         testing::Values(std::tuple{2.0, true}, std::tuple{3.0, false}));

}  // namespace
}  // namespace tarnwick
