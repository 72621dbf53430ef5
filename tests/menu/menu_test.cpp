#include "shell/lang.hpp"
#include "support/screen_test.hpp"
#include "world/dungeon.hpp"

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

// Each save from day 15 asks, until the player has answered once; the page stays under the prompt.
TEST_F(Menu_test, SavesAskForARatingFromTheFifteenthDayUntilAnswered) {
  launch_game();
  click("btn_menu.jpg");
  click("btn_save.jpg");
  Main::game_day = 14;
  click("data1");
  EXPECT_FALSE(shows_text(Lang::text_rank_game_1));

  Main::game_day = 15;
  click("data1");
  ASSERT_TRUE(shows_text(Lang::text_rank_game_1));
  game().heard();
  click("data2");  // under the prompt's cover
  EXPECT_FALSE(shows_text("2. " + Dungeon::dungeon_name));
  click("btn_ok.png");
  const Heard heard = game().heard();
  EXPECT_EQ(heard.sounds, Strings{"sud_ok"});
  EXPECT_EQ(heard.links.size(), 1);
  EXPECT_TRUE(Main::rank_yn);

  click("data2");
  EXPECT_TRUE(shows_text("2. " + Dungeon::dungeon_name));
  EXPECT_FALSE(shows_text(Lang::text_rank_game_1));
}

// Leaving asks first, and goes only once the screen has faded to black, however often OK is pressed.
TEST_F(Menu_test, BackToTheTitleAndExitAskAndFadeBeforeTheyLeave) {
  constexpr int fade_ticks = 100;
  for (const std::string page : {"btn_restart.jpg", "btn_exit.jpg"}) {
    SCOPED_TRACE(page);
    launch_game();
    click("btn_menu.jpg");
    click(page);
    click("btn_cancel.png");
    EXPECT_TRUE(shows("btn_return.jpg"));  // the board is back

    click(page);
    game().heard();
    game().click(*game().find("btn_ok.png"));
    game().click(*game().find("btn_ok.png"));  // under the fade
    EXPECT_EQ(sounds(), Strings{"sud_system"});
    tick(fade_ticks - 1);
    EXPECT_FALSE(game().exited());
    EXPECT_TRUE(shows("btn_ok.png"));
    EXPECT_FALSE(game().music().empty());

    tick();
    if (page == "btn_exit.jpg") {
      EXPECT_TRUE(game().exited());
      EXPECT_TRUE(game().music().empty());
    } else {
      tick();
      EXPECT_TRUE(shows("btn_1"));
      EXPECT_EQ(game().music(), "sud_op");
    }
  }
}

}  // namespace
}  // namespace tarnwick
