#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menu/data.hpp"
#include "menu/slot_file.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "simulation/drops.hpp"
#include "support/saved_slots.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "support/title_clicks.hpp"

namespace tarnwick {
namespace {

constexpr int cap = Main::max_resource;
constexpr int dusk = Main::game_timer_day / 2;

class Auto_save : public Screen_test {};

// The resource box cuts the amounts back once a second, so a drop just before dusk is saved above the cap.
// That slot must load, and the box then caps it as ever.
TEST_F(Auto_save, of_a_drop_above_the_cap_just_before_dusk_loads_again) {
  launch_game();
  set_speed(1);
  // Wait for a refresh in the last second of the day: the next one comes only after dusk.
  Main::game_timer = dusk - 3 * Main::fps_num;
  for (;;) {
    Main::set_r_value(Resource::bone, cap + 1);
    tick();
    const bool refreshed = Main::get_r_value(Resource::bone) == cap;
    ASSERT_TRUE(Main::daytime_yn);
    if (refreshed && Main::game_timer > dusk - Main::fps_num) break;
  }
  adv_drop_resource(add_adventurer({1, 1, 1}));
  const int dropped = Main::get_r_value(Resource::bone);
  ASSERT_GT(dropped, cap);
  while (Main::daytime_yn) tick();
  EXPECT_EQ(Main::get_r_value(Resource::bone), dropped);  // saved before the box came round
  EXPECT_FALSE(shows_text_starting(Lang::text_save_failed));
  const std::string dungeon = Dungeon::dungeon_name;

  launch();
  click_into_saved_game(game(), Data::auto_save_slot);
  EXPECT_TRUE(shows("area_1_1"));
  EXPECT_EQ(Dungeon::dungeon_name, dungeon);
  EXPECT_FALSE(Main::daytime_yn);
  tick(Main::fps_num);
  EXPECT_EQ(Main::get_r_value(Resource::bone), cap);
}

// The notice of a failed save tells the player, and the slot keeps the last dusk or dawn that was sound.
TEST_F(Auto_save, of_a_game_that_its_loader_would_refuse_fails_and_keeps_the_slot) {
  launch_game();
  set_speed(1);
  Main::game_timer = dusk - 10;
  tick(20);
  ASSERT_FALSE(Main::daytime_yn);
  Data::finish_saves();
  const std::string sound = file_bytes(slot_path(Data::auto_save_slot));
  Main::new_event_arr.push(0);  // a tutorial that no table has room for

  testing::internal::CaptureStderr();
  Main::game_timer = Main::game_timer_day - 10;
  tick(20);
  ASSERT_TRUE(Main::daytime_yn);
  Data::finish_saves();
  const std::string complaint = testing::internal::GetCapturedStderr();
  EXPECT_NE(complaint.find("tutorials"), std::string::npos) << complaint;
  tick();          // which tells of it
  int newest = 0;  // the notification on top of the tray
  for (int no = 1; no <= 99; ++no) {
    if (shows(fmt::format("hint_{:05}", no))) newest = no;
  }
  ASSERT_NE(newest, 0);
  click(fmt::format("hint_{:05}", newest));
  tick();
  const Strings shown = texts();
  const auto told = std::ranges::find_if(
      shown, [](const std::string& text) { return text.starts_with(Lang::text_save_failed + "\n"); });
  ASSERT_NE(told, shown.end());
  EXPECT_NE(told->find("its loader would refuse it"), std::string::npos) << *told;
  EXPECT_NE(told->find("tutorials"), std::string::npos) << *told;
  EXPECT_EQ(file_bytes(slot_path(Data::auto_save_slot)), sound);
}

}  // namespace
}  // namespace tarnwick
