#include "shell/main_state.hpp"
#include "support/screen_test.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

class Window_size_test : public Screen_test {};

// The game goes on as it was, on a play screen made anew for the window's size.
TEST_F(Window_size_test, ANewSizeRebuildsThePlayScreenAndReturnsToItsPage) {
  launch_game({.platform = Platform::desktop, .screen = {1280, 768}});
  events().make_new_hint(Hint_kind::plain, "news", 0, {});
  game().wheel(-50);
  tick();
  ASSERT_EQ(area_of("area_1_1").width, 50);
  const int day = Main::game_day;
  const int timer = Main::game_timer;

  click("btn_menu.jpg");
  click_text("Window size");
  click("size01");

  EXPECT_EQ(Main::s_width, 800);
  EXPECT_EQ(Main::s_height, 600);
  EXPECT_TRUE(shows("size08"));  // its page is up again
  EXPECT_FALSE(shows("hint_00001"));
  EXPECT_EQ(area_of("area_1_1").width, 100);
  EXPECT_LE(area_of("arrow_down.jpg").bottom(), 600);
  EXPECT_EQ(Main::game_day, day);
  EXPECT_EQ(Main::game_timer, timer);

  click("btn_ok.png");
  EXPECT_FALSE(shows("size08"));
  EXPECT_TRUE(shows("area_1_1"));
}

}  // namespace
}  // namespace tarnwick
