#include <gtest/gtest.h>

#include <climits>

#include "menu/data.hpp"
#include "menu/saved_game.hpp"
#include "shell/lang.hpp"
#include "support/books.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "world/adv.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

constexpr int billion = 1'000'000'000;

// Four star-light rooms below the entrance, walled in, and an adventurer who walks them: each firing
// makes it 1.3 times as strong, with no end but the end of `int`.
class Star_light_loop : public Screen_test {
 protected:
  void SetUp() override {
    launch_game();
    for (const Place wall : {Place{1, 2, 1}, Place{1, 3, 2}, Place{1, 3, 3}, Place{1, 1, 4}, Place{1, 2, 4}})
      Dungeon::cell(wall).set_room(Room_kind::stone_block);
    for (const Place room : {Place{1, 1, 2}, Place{1, 2, 2}, Place{1, 1, 3}, Place{1, 2, 3}})
      build(Room_kind::star_light, room);
    set_resources(100'000);
    Main::limit_adv = 1;  // no one else comes down the stairs
    db_adventurer& adv = add_adventurer({1, 1, 2});
    adv.atk = adv.def = 600'000'000;
    adv.hp = adv.max_hp = 1'000'000;
    ASSERT_TRUE(books_balance());
    ASSERT_TRUE(Data::Save_game(1));
  }

  // From the title's list.
  void load(int slot) {
    launch();
    click("btn_2");
    click("data" + std::to_string(slot));
    tick(110);  // the fade, and the game's language
    ASSERT_FALSE(Adv::adv_arr.empty());
  }

  void save(int slot) {
    click("btn_menu.jpg");
    tick();
    click("btn_save.jpg");
    click("data" + std::to_string(slot));
  }
};

TEST_F(Star_light_loop, makes_an_adventurer_stronger_than_a_billion_and_the_game_still_saves_and_loads) {
  load(1);
  set_speed(2);
  for (int second = 0; second < 20 * 60 && Adv::adv_arr[1].atk < INT_MAX; ++second) {
    if (!Main::speed_run_yn) set_speed(2);  // after a banner that paused the game
    tick(Main::fps_num);
    ASSERT_GE(Adv::adv_arr[1].atk, 600'000'000) << "the adventurer left the loop";
  }
  EXPECT_EQ(Adv::adv_arr[1].atk, INT_MAX);  // stopped there, firing after firing
  EXPECT_EQ(Adv::adv_arr[1].def, INT_MAX);
  EXPECT_TRUE(books_balance());

  save(2);
  EXPECT_FALSE(shows_text_starting(Lang::text_save_failed));
  load(2);
  EXPECT_GT(Adv::adv_arr[1].atk, billion);
  EXPECT_EQ(Adv::adv_arr[1].atk, INT_MAX);
}

}  // namespace
}  // namespace tarnwick
