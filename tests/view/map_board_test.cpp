#include <fmt/format.h>

#include "support/screen_test.hpp"
#include "world/dungeon.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

class Map_board_test : public Screen_test {};

// Until the board is drawn again, news of an area that it does not show changes nothing.
TEST_F(Map_board_test, IgnoresAreasBeyondTheGridThatItWasDrawnFor) {
  launch_game();
  const int floor = Dungeon::now_floor;
  const Rect last_tile = area_of("area_6_5");
  Dungeon::dungeon_width = Dungeon::dungeon_height = 20;  // not drawn yet

  for (const Place place : {Place{floor, 7, 1}, Place{floor, 2, 12}, Place{floor, 20, 20}}) {
    events().gauge_changed(place, 1, {});
    events().room_struck(place);
    events().block_laid(place, 1);
  }
  tick();
  EXPECT_FALSE(shows("area_7_1"));
  EXPECT_EQ(area_of("area_6_5").x, last_tile.x);
}

// A worker's figure takes no clicks: they go to the area that it stands on.
TEST_F(Map_board_test, AClickOnAWorkerReachesTheAreaBeneath) {
  launch_game();
  const Place core = Dungeon::core_place();
  const std::string tile = fmt::format("area_{}_{}", core.x, core.y);
  ASSERT_TRUE(area_of(tile).contains(area_of("work_devil.png").centre()));  // the first worker waits there

  click_at(area_of("work_devil.png").centre());
  EXPECT_TRUE(shows("area_mark.png"));
}

}  // namespace
}  // namespace tarnwick
