#include <fmt/format.h>

#include "support/screen_test.hpp"
#include "world/dungeon.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

class Floor_selector_test : public Screen_test,
                            public testing::WithParamInterface<std::tuple<Platform, Size>> {};

TEST_P(Floor_selector_test, KeepsItsArrowsOnTheScreen) {
  const auto [platform, screen] = GetParam();
  launch_game({.platform = platform, .screen = screen});

  for (const char* arrow : {"arrow_up.jpg", "arrow_down.jpg"}) {
    const Rect area = area_of(arrow);
    EXPECT_GE(area.y, 0) << arrow;
    EXPECT_LE(area.bottom(), screen.height) << arrow;
  }
  EXPECT_TRUE(shows("floor_001"));
}

// Only the shown floor's tab is lit, and the light moves with a click on another tab.
TEST_P(Floor_selector_test, LightsTheTabOfTheShownFloorAlone) {
  const auto [platform, screen] = GetParam();
  launch_game({.platform = platform, .screen = screen});
  for (const int shown : {Dungeon::now_floor, 1}) {
    click(fmt::format("floor_{:03}", shown));
    tick();  // the game screen serves the request
    EXPECT_EQ(count("floor_tab_on.png"), 1);
    const Rect lit = area_of("floor_tab_on.png");
    EXPECT_TRUE(area_of(fmt::format("floor_{:03}", shown)).contains(lit.centre())) << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, Floor_selector_test,
                         testing::Values(std::tuple{Platform::desktop, Size{800, 450}},
                                         std::tuple{Platform::desktop, Size{800, 600}},
                                         std::tuple{Platform::desktop, Size{1280, 768}},
                                         std::tuple{Platform::android, Size{800, 450}}));

class Following_test : public Screen_test {
 protected:
  int first_tab() const {
    for (int floor = 1; floor <= Dungeon::max_floor; ++floor) {
      if (shows(fmt::format("floor_{:03}", floor))) return floor;
    }
    return 0;
  }
  int tabs() const {
    int shown = 0;
    for (int floor = 1; floor <= Dungeon::max_floor; ++floor)
      shown += shows(fmt::format("floor_{:03}", floor));
    return shown;
  }
};

// The tabs follow the followed adventurer over the stairs only as far as they must: up to a floor above them,
// or down by one when it goes below them. A floor that the player has scrolled out of sight stays so.
TEST_F(Following_test, TheTabsMoveOnlyTowardAFloorBeyondThem) {
  launch_game();
  Dungeon::set_dungeon(Dungeon::max_floor + 1, 31);
  Dungeon::max_floor = 30;
  events().refresh_floors();
  tick();
  const int page = tabs();
  const int first = 6;  // after one scroll down
  const int last = first + page - 1;

  struct Case {
    int from, to, first_after;
  };
  for (const auto [from, to, first_after] : {
           Case{3, 4, first},                    // down, but still above the tabs
           Case{4, 3, 3},                        // up, above the first tab
           Case{last + 1, last + 2, first + 1},  // down below the last tab: by one
           Case{last + 3, last + 2, first},      // up, but still below the tabs
           Case{first, first + 1, first},        // within the tabs
       }) {
    SCOPED_TRACE(fmt::format("from {} to {}", from, to));
    click("arrow_up.jpg");
    click("arrow_up.jpg");
    click("arrow_down.jpg");
    ASSERT_EQ(first_tab(), first);
    events().followed_to_floor(from, to);
    tick();
    EXPECT_EQ(Dungeon::now_floor, to);
    EXPECT_EQ(first_tab(), first_after);
  }
}

}  // namespace
}  // namespace tarnwick
