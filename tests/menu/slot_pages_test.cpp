#include <gtest/gtest.h>

#include "menu/data.hpp"
#include "menu/saved_game.hpp"
#include "menu/slot_file.hpp"
#include "support/saved_slots.hpp"
#include "support/screen_test.hpp"
#include "support/title_clicks.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

class Slot_pages : public Screen_test {
 protected:
  // Plays on until it is day or night, as `day` says, resuming after any banner that paused the game.
  void play_until_daytime(bool day) {
    for (int second = 0; second < Main::game_timer_day && Main::daytime_yn != day; ++second) {
      if (!Main::speed_run_yn) set_speed(1);
      tick(Main::fps_num);
    }
    ASSERT_EQ(Main::daytime_yn, day);
  }
};

TEST_F(Slot_pages, the_title_lists_damaged_slots_refuses_them_and_loads_a_sound_one) {
  launch_game();
  Dungeon::dungeon_name = "Hollow";
  ASSERT_TRUE(Data::Save_game(1));
  rapidjson::Document broken = state_document();
  broken.RemoveMember("adv_arr");
  write_slot(2, to_json(broken));                  // its label can be read
  write_bytes(slot_path(3), "not a save at all");  // and this one's cannot

  launch();
  click("btn_2");
  EXPECT_EQ(count("data3"), 1);
  EXPECT_TRUE(shows_text(Lang::text_save_damaged));  // slot 3's row, from the start
  click("data2");
  EXPECT_EQ(Data::savedata_arr[2].status, Slot_status::damaged);
  EXPECT_TRUE(shows("data2"));  // the list stays
  click("btn_ok.png");

  click("data1");  // from the list that stayed
  tick(110);       // the fade, and the game's language
  EXPECT_EQ(Dungeon::dungeon_name, "Hollow");
  EXPECT_FALSE(shows("data1"));
}

TEST_F(Slot_pages, a_save_that_fails_says_so_and_leaves_the_slot_as_it_was) {
  launch_game();
  std::filesystem::create_directories(slot_path(1));  // no file can be renamed over it
  click("btn_menu.jpg");
  tick();
  click("btn_save.jpg");
  click("data1");
  EXPECT_TRUE(shows_text(Lang::text_save_failed + "\nrename: Is a directory"));  // not the disk's fault
  EXPECT_EQ(Data::savedata_arr[1].status, Slot_status::empty);
  EXPECT_TRUE(std::filesystem::is_empty(slot_path(1)));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saves()), {}), 1);  // nothing left beside
}

TEST_F(Slot_pages, the_game_saves_itself_at_dusk_and_dawn_and_says_when_it_cannot) {
  launch_game();
  play_until_daytime(false);
  const Checked_game dusk = Data::check_slot(0);
  ASSERT_TRUE(dusk);
  EXPECT_FALSE(dusk->daytime_yn);

  int failures = 0;
  const Subscription listened =
      Data::save_reported.listen([&](int, bool saved, const std::string&) { failures += saved ? 0 : 1; });
  {
    const Full_disk full;
    play_until_daytime(true);  // the game goes on
    Data::finish_saves();
  }
  tick(Main::fps_num);
  EXPECT_EQ(failures, 1);                         // reported once, though both the wait and the ticks look
  EXPECT_FALSE(Data::check_slot(0)->daytime_yn);  // the save of dusk stays
  std::string newest;                             // the names number the notifications in order
  for (const Shown& shown : game().tree()) {
    if (shown.name.starts_with("hint_")) newest = std::max(newest, shown.name);
  }
  ASSERT_FALSE(newest.empty());
  click(newest);
  tick();
  EXPECT_TRUE(shows_text(Lang::text_save_failed + "\nwrite: File too large"));
}

// An auto-save that fails while the player leaves, for the title or for good, still in flight or done as
// the menu covers the tray, is told after the fade, with what failed.
TEST_F(Slot_pages, an_auto_save_that_fails_as_the_player_leaves_is_told_on_the_way_out) {
  for (const std::string page : {"btn_restart.jpg", "btn_exit.jpg"}) {
    for (const bool done_under_the_menu : {false, true}) {
      SCOPED_TRACE(page + (done_under_the_menu ? ", done under the menu" : ", in flight"));
      launch_game();
      std::filesystem::create_directories(slot_path(Data::auto_save_slot));  // nothing can be renamed over it
      set_speed(1);
      Main::game_timer = Main::game_timer_day / 2 - 1;
      tick();  // dusk, and its save
      ASSERT_FALSE(Main::daytime_yn);
      click("btn_menu.jpg");
      if (done_under_the_menu) {
        Data::finish_saves();
        tick();
      }
      click(page);
      click("btn_ok.png");
      tick(110);  // the fade
      EXPECT_TRUE(shows_text(Lang::text_save_failed + "\nrename: Is a directory"));
      EXPECT_FALSE(game().exited());
      click("btn_ok.png");
      EXPECT_FALSE(shows_text_starting(Lang::text_save_failed));
      EXPECT_EQ(game().exited(), page == "btn_exit.jpg");
      EXPECT_TRUE(game().exited() || shows("btn_1"));
      std::filesystem::remove(slot_path(Data::auto_save_slot));
    }
  }
}

}  // namespace
}  // namespace tarnwick
