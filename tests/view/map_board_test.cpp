#include <fmt/format.h>

#include <algorithm>

#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "world/dungeon.hpp"
#include "world/events.hpp"
#include "world/work_devil.hpp"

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

// A worker's figure takes no click of its own: the area that it stands on opens.
TEST_F(Map_board_test, AClickOnAWorkerOpensTheAreaBeneathIt) {
  launch_game();
  const db_work_devil& worker = Work_devil::work_devil_arr[1];
  ASSERT_EQ(worker.at_floor, Dungeon::now_floor);
  click("work_devil.png");
  EXPECT_TRUE(shows("area_mark.png"));
  const std::string place = fmt::format("B{}-{}-{} ", worker.at_floor, worker.at_x, worker.at_y);
  EXPECT_TRUE(std::ranges::any_of(texts(), [&](const std::string& text) { return text.starts_with(place); }))
      << place;
}

// The lower stub beside a doorway in a side wall reaches a wall's thickness past the tile's lower edge, so
// that such a tile stands that much taller than one walled all round; one that stopped at the edge would not.
TEST_F(Map_board_test, ASideDoorwaysLowerStubReachesAWallPastTheTile) {
  launch_game();
  const int floor = Dungeon::now_floor;
  build(Room_kind::open_floor, {floor, 4, 2});
  build(Room_kind::open_floor, {floor, 5, 2});
  for (const int x : {3, 5}) build(Room_kind::stone_block, {floor, x, 4});
  build(Room_kind::open_floor, {floor, 4, 4});
  events().refresh_map();
  tick();

  const Rect walled = area_of("area_4_4");
  const Rect with_doorway = area_of("area_4_2");
  const double unit = walled.width / Main::room_width;
  EXPECT_DOUBLE_EQ(walled.height, Main::room_height * unit);
  EXPECT_DOUBLE_EQ(with_doorway.height, (Main::room_height + 2) * unit);
}

}  // namespace
}  // namespace tarnwick
