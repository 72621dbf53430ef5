#include "shell/sud.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "shell/main_state.hpp"
#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

class Themes : public Screen_test {};

TEST_F(Themes, a_switch_asked_for_while_another_waits_is_dropped) {
  launch();
  Sud::change_bg(0, Theme::night);
  Sud::change_bg(0, Theme::day);
  tick();
  EXPECT_EQ(game().music(), "sud_dungeon_2");
  EXPECT_EQ(Sud::now_bg, Theme::night);
  tick(Main::fps_num);
  EXPECT_EQ(game().music(), "sud_dungeon_2");

  Sud::change_bg(2, Theme::day);
  tick(Main::fps_num);
  EXPECT_EQ(Sud::now_bg, Theme::night) << "a second early";
  tick(Main::fps_num);
  EXPECT_EQ(game().music(), "sud_dungeon");
  EXPECT_EQ(Sud::now_bg, Theme::day);
}

// The volume page may be opened in the last seconds of a half day; the fade goes on from where it began.
TEST_F(Themes, the_fade_at_the_end_of_a_half_day_steps_down_from_the_volume_that_it_began_at) {
  launch_game();
  Sud::vocontrol_music = 8;
  Main::game_timer = Main::game_timer_day / 2 - 6 * Main::fps_num - 1;
  set_speed(1);
  Sud::vocontrol_music = 3;
  Sud::apply_music_volume();
  tick(Main::fps_num);
  EXPECT_DOUBLE_EQ(game().music_volume(), 0.7);
  tick(5 * Main::fps_num - 1);
  EXPECT_DOUBLE_EQ(game().music_volume(), 0.2) << "six steps down, on the last tick of the day";
  tick();
  EXPECT_DOUBLE_EQ(game().music_volume(), 0.3) << "the night's theme, at the player's volume";
}

// A sound without its file is silent, and says so only on the console.
TEST(Sound_files, are_there_for_every_sound_of_the_game_and_none_besides) {
  std::set<std::string> sounds;
#define MUSIC(field, asset) sounds.insert(asset);
#define SOUND(field, asset) sounds.insert(asset);
#include "shell/sounds.inc"
#undef SOUND
#undef MUSIC
  std::set<std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(TARNWICK_SOURCE_DIR "/sound")) {
    if (file.path().extension() == ".ogg") files.insert(file.path().stem().string());
  }
  EXPECT_EQ(files, sounds);
}

}  // namespace
}  // namespace tarnwick
