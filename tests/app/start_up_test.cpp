/*
 * Takes the game through starting, leaving, going to the background and loading, by keys, clicks
 * and activate(), and checks the question, the sound, the timer and the language that follow.
 */
#include <gtest/gtest.h>

#include "catalogue/room.hpp"
#include "menu/data.hpp"
#include "platform/files.hpp"
#include "shell/lang.hpp"
#include "shell/sud.hpp"
#include "support/screen_test.hpp"
#include "support/title_clicks.hpp"

namespace tarnwick {
namespace {

class Start_up : public Screen_test {
 protected:
  void launch_phone() { launch({.platform = Platform::android, .screen = {800, 450}}); }

  // The tick lets the question come up before a test looks for it.
  void press_back() {
    game().key(Key::back);
    tick();
  }
  // Compares with the text of the current language, so it holds in whichever is loaded.
  bool asks_to_exit() const { return shows_text(Lang::text_exit_yn); }
};

TEST_F(Start_up, the_phones_back_key_asks_before_it_leaves_and_asks_again_after_no) {
  launch_phone();
  press_back();
  ASSERT_TRUE(asks_to_exit());
  press_back();  // the question is up: a second press is not the game's
  click("btn_cancel.png");
  EXPECT_FALSE(asks_to_exit());
  EXPECT_FALSE(game().exited());

  press_back();
  ASSERT_TRUE(asks_to_exit());
  click("btn_ok.png");
  EXPECT_TRUE(game().exited());
  EXPECT_EQ(game().music(), "");
}

TEST_F(Start_up, the_desktop_has_no_back_key) {
  launch();
  press_back();
  EXPECT_FALSE(asks_to_exit());
}

TEST_F(Start_up, a_phone_in_the_background_holds_the_game_and_is_silent) {
  launch_phone();
  // Away and back on the title, where returning must not start the dungeon's music.
  game().activate(false);
  game().activate(true);
  EXPECT_EQ(game().music(), "") << "no theme before the first game";

  game().application().start_new_game(without_tutorials());
  tick();
  // The game must be running, or a timer that stands still would prove nothing.
  set_speed(1);
  game().activate(false);
  EXPECT_EQ(game().music(), "");
  Sud::play(Sud::ok_sound);
  EXPECT_EQ(game().effect_volume(), 0);
  const int timer = Main::game_timer;
  tick(Main::fps_num);
  EXPECT_EQ(Main::game_timer, timer);

  game().activate(true);
  EXPECT_EQ(game().music(), "sud_dungeon");
  Sud::play(Sud::ok_sound);
  // The volume setting in tenths; 10.0 keeps the division from dropping the fraction.
  EXPECT_EQ(game().effect_volume(), Sud::vocontrol_sound / 10.0);
  tick(Main::fps_num);
  EXPECT_GT(Main::game_timer, timer);
}

// The title is in English; the game was saved at night in simplified Chinese.
TEST_F(Start_up, a_loaded_game_comes_back_in_its_own_language_and_its_own_theme) {
  launch_game();
  Lang::which_lang = Language::simplified_chinese;
  Sud::now_bg = Theme::night;
  ASSERT_TRUE(Data::Save_game(1));
  // Undoes the language set for the save, so that only the load can bring Chinese back.
  Lang::set_lang(Language::english);
  game().application().show_title();
  tick();
  ASSERT_NE(Room::area_arr[1].namee, "");

  click_into_saved_game(game(), 1);
  // Gives the texts of the saved language time to load.
  tick(3);
  EXPECT_EQ(Lang::which_lang, Language::simplified_chinese);
  EXPECT_EQ(Room::area_arr[1].namee, read_xliff("lang/tarnwick_s_zh_cn.xml").at("IDS_TEXT_ROOM_NAME_1"));
  EXPECT_EQ(game().music(), "sud_dungeon_2");
}

}  // namespace
}  // namespace tarnwick
