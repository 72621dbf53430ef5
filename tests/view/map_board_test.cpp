#include <fmt/format.h>

#include <algorithm>

#include "support/screen_test.hpp"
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

}  // namespace
}  // namespace tarnwick
