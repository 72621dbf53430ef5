#include "shell/lang.hpp"
#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

class Menu_test : public Screen_test {};

// The chooser can be left in the same moment as a language is picked, before its texts have arrived.
TEST_F(Menu_test, CaptionsFollowALanguageThatArrivesAfterItsPageHasClosed) {
  launch_game();
  click("btn_menu.jpg");
  click("btn_lang.jpg");
  game().click(*game().find("lang_1"));
  game().click(*game().find("btn_ok.png"));
  ASSERT_TRUE(shows("btn_people.jpg"));

  tick();
  EXPECT_TRUE(shows_text(Lang::text_menu_msg));
  EXPECT_FALSE(shows_text("Settings"));
}

}  // namespace
}  // namespace tarnwick
