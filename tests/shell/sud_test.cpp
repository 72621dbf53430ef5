#include "shell/sud.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarnwick
