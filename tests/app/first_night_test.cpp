#include <gmock/gmock.h>

#include "menu/data.hpp"
#include "shell/main_state.hpp"
#include "support/screen_test.hpp"
#include "support/title_clicks.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

class First_night_test : public Screen_test, public testing::WithParamInterface<Platform> {};

// From the title, by clicks alone, into a game that lives to see its first night, and back into it after
// the program is started again.
TEST_P(First_night_test, ANewGameRunsPastDusk) {
  launch({.platform = GetParam(), .screen = {800, 450}});
  click_into_new_game(game(), without_tutorials());
  EXPECT_FALSE(Main::speed_run_yn);  // every game starts paused
  set_speed(2);

  constexpr int half_a_day_at_double_speed = Main::game_timer_day / 4;
  for (int tick = 0; tick < 2 * half_a_day_at_double_speed && Main::daytime_yn; ++tick) {
    game().tick();
    if (!Main::speed_run_yn && !shows("defend_logo.png")) set_speed(2);  // after a banner
  }
  EXPECT_FALSE(Main::daytime_yn);
  EXPECT_EQ(Main::game_day, 1);
  tick(10 * Main::fps_num);  // the day's music has faded out, and the night's begun
  EXPECT_EQ(game().music(), "sud_dungeon_2");
  EXPECT_THAT(spoilt_texts(), testing::IsEmpty());

  // Dusk saved the game, which a fresh start finds in the title's load list.
  const std::string dungeon = Dungeon::dungeon_name;
  Main::game_day = 9;  // so that only the load can put it right
  Main::daytime_yn = true;
  launch({.platform = GetParam(), .screen = {800, 450}});
  click_into_saved_game(game(), Data::auto_save_slot);
  EXPECT_TRUE(shows("area_1_1"));
  EXPECT_EQ(Dungeon::dungeon_name, dungeon);
  EXPECT_EQ(Main::game_day, 1);
  EXPECT_FALSE(Main::daytime_yn);
}

INSTANTIATE_TEST_SUITE_P(Platforms, First_night_test,
                         testing::Values(Platform::desktop, Platform::android, Platform::ios));

}  // namespace
}  // namespace tarnwick
