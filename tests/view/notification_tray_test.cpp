#include <fmt/format.h>

#include "support/screen_test.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

struct Tray_case {
  Platform platform;
  Size screen;
  int shown;  // of six posted
};

class Notification_tray_test : public Screen_test, public testing::WithParamInterface<Tray_case> {};

TEST_P(Notification_tray_test, KeepsTheNewestThatFitUnderTheZoomBar) {
  const Tray_case& tray = GetParam();
  launch_game({.platform = tray.platform, .screen = tray.screen});
  for (int i = 0; i < 6; ++i) events().make_new_hint(Hint_kind::plain, "news", 0, {});
  tick(25);  // the last one has stopped growing

  const double zoom_bar_bottom = area_of("scale_bar.png").bottom();
  for (int no = 1; no <= 6; ++no) {
    const std::string icon = fmt::format("hint_{:05}", no);
    EXPECT_EQ(shows(icon), no > 6 - tray.shown) << icon;
    if (shows(icon)) {
      EXPECT_GE(area_of(icon).y, zoom_bar_bottom) << icon;
    }
  }
  EXPECT_LT(area_of("hint_00006").y, area_of("hint_00005").y);  // the newest on top
}

INSTANTIATE_TEST_SUITE_P(Screens, Notification_tray_test,
                         testing::Values(Tray_case{Platform::desktop, {1280, 768}, 5},
                                         Tray_case{Platform::desktop, {800, 600}, 5},
                                         Tray_case{Platform::desktop, {800, 450}, 2},
                                         Tray_case{Platform::ios, {800, 450}, 3}));

class Notification_icon_test : public Screen_test {};

// Each click reaches its icon, since the first box comes on screen only at the next tick.
TEST_F(Notification_icon_test, TwoClickedBetweenTicksOpenTwoLayers) {
  launch_game();
  events().make_new_hint(Hint_kind::plain, "first", 0, {});
  events().make_new_hint(Hint_kind::plain, "second", 0, {});
  tick(25);
  const Point first = area_of("hint_00001").centre();
  const Point second = area_of("hint_00002").centre();
  game().click(second);
  game().click(first);  // which has taken the place of the second
  EXPECT_FALSE(shows("btn_ok.png"));

  tick();
  EXPECT_EQ(count("btn_ok.png"), 2);
  EXPECT_FALSE(shows("hint_00001"));
  EXPECT_FALSE(shows("hint_00002"));
  EXPECT_EQ(texts().back(), "first");
}

// A room's picture is a little wider than the column and runs up to the screen's edge.
TEST_F(Notification_icon_test, EveryKindStandsAtTheTraysLeftEdge) {
  launch_game({.platform = Platform::desktop, .screen = {800, 600}});
  const std::array<std::pair<Hint_kind, int>, 5> posted{{{Hint_kind::plain, 0},
                                                         {Hint_kind::item_stolen, 1},
                                                         {Hint_kind::new_profession, 2},
                                                         {Hint_kind::room_destroyed, 4},
                                                         {Hint_kind::room_collapsed, 3}}};
  for (const auto& [kind, target] : posted) events().make_new_hint(kind, "news", target, {});
  tick(25);

  for (int no = 1; no <= 5; ++no) EXPECT_EQ(area_of(fmt::format("hint_{:05}", no)).x, 800 - 45) << no;
}

}  // namespace
}  // namespace tarnwick
