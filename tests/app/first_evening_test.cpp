#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <tuple>

#include "shell/main_state.hpp"
#include "support/screen_test.hpp"
#include "support/title_clicks.hpp"
#include "world/dungeon.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

// A newcomer who knows nothing but the king's pages, and does what they say, by clicks alone.
class First_evening : public Screen_test, public testing::WithParamInterface<Size> {
 protected:
  // Away from its centre, where an adventurer may stand and take the click for himself.
  void click_area(int x, int y) {
    const Rect tile = area_of(fmt::format("area_{}_{}", x, y));
    click_at({tile.x + 15, tile.bottom() - 15});
  }

  // A row and its clear button carry one name: the row lies beneath, and reaches further left.
  void click_row(const std::string& name) {
    const std::vector<Shown> all = game().tree();
    const auto row = std::ranges::find(all, name, &Shown::name);
    ASSERT_NE(row, all.end()) << name;
    click_at({row->visible.x + 60, row->visible.centre().y});
  }

  // Up to the last page, with every click that the pages ask for.
  void follow_the_tutorial() {
    click_into_new_game(game(), {});
    read_tutorials();
    click("btn_build.jpg");
    read_tutorials();
    click("room_003");  // the lair
    click("btn_ok.png");
    read_tutorials();
    click_area(4, 1);  // left of the stairs at the top right
    read_tutorials();
    click("floor_001");
    for (const auto& [x, y] : {std::pair{1, 2}, {5, 2}, {2, 2}, {3, 2}, {3, 3}, {4, 3}}) click_area(x, y);
    click("floor_002");
    click("btn_return.jpg");
    read_tutorials();

    click_area(1, 4);  // the Throne
    read_tutorials();
    click_row("order_1");
    read_tutorials();
    click("btn_creature_create.jpg");
    read_tutorials();
    click("creature_001");
    read_tutorials();
    for (int made = 0; made < 8; ++made) click("btn_ok.png");
    click("btn_cancel.png");
    click("btn_cancel.png");
    read_tutorials();
    click_row("creature_001");
    read_tutorials();
    click("btn_ok.png");
    read_tutorials();

    click_area(1, 4);
    read_tutorials();
    click("dir_3");  // the way down
    click("eq_under.png");
    read_tutorials();
    click_row("equip_001");
    read_tutorials();
    click("btn_ok.png");
    read_tutorials();

    for (const int row : {2, 3}) {  // both spike traps to level 5
      click_area(2, row);
      read_tutorials();
      for (int step = 0; step < 4; ++step) click_at(rightmost("trap_1_d"));
      click("btn_cancel.png");
      read_tutorials();
    }
    click_area(1, 3);  // the kennel
    read_tutorials();
    click("doggy.png");
    read_tutorials();
    for (int dog = 1; dog <= 5; ++dog) {
      const Point twice_right = rightmost(fmt::format("dog_p{}", dog));
      click_at(twice_right);
      click_at(twice_right);
    }
    click("btn_ok.png");
    click("btn_cancel.png");
    pages_ = read_tutorials();
  }

  // Seats an idle, living monster in each lair that the imp has finished, and bars its four ways.
  void man_the_new_lairs() {
    for (int floor = 1; floor <= 2; ++floor) {
      for (int x = 1; x <= Dungeon::dungeon_width; ++x) {
        for (int y = 1; y <= Dungeon::dungeon_height; ++y) {
          const Place place{floor, x, y};
          if (Dungeon::cell(place).area_sort != Room_kind::monster_room || manned_.contains({floor, x, y}))
            continue;
          click(fmt::format("floor_00{}", floor));
          man(place);
          click("floor_002");
          set_speed(1);
        }
      }
    }
  }

  int pages_ = 0;
  std::set<std::tuple<int, int, int>> manned_;  // floor, column, row

 private:
  Point rightmost(const std::string& name) {
    std::optional<Rect> found;
    for (const Shown& shown : game().tree()) {
      if (shown.name == name && (!found || shown.area.x > found->x)) found = shown.area;
    }
    if (!found) throw std::runtime_error("not on the screen: " + name);
    return found->centre();
  }

  void man(Place place) {
    click_area(place.x, place.y);
    click_row("order_1");
    const int idle =
        Monster::monster_arr.find([](const db_monster& one) { return !one.placed() && one.alive(); });
    ASSERT_NE(idle, 0) << "eight were made for seven lairs and the Throne";
    click_row(fmt::format("creature_{:03}", idle));
    click("btn_ok.png");
    click_area(place.x, place.y);
    for (int side = 1; side <= 4; ++side) click(fmt::format("dir_{}", side));
    click("btn_cancel.png");
    manned_.insert({place.floor, place.x, place.y});
  }
};

TEST_P(First_evening, TheCoreStandsThroughTheFirstDayAndNight) {
  launch({.screen = GetParam()});
  follow_the_tutorial();
  EXPECT_GT(pages_, 0) << "the last tutorial came up as the kennel's panel closed";
  set_speed(1);

  constexpr int a_look_every = 10 * Main::fps_num;  // the newcomer glances at the map, in ticks
  while (Main::game_day == 1) {
    tick(a_look_every);
    ASSERT_GT(Dungeon::cell(Dungeon::starting_core_place).room_hp, 0)
        << "the Core fell " << Main::game_timer / Main::fps_num << " s into the first day";
    man_the_new_lairs();
    read_tutorials();
  }
  EXPECT_GT(Main::adv_kills, 0) << "nobody came, so nothing was held";
  EXPECT_GE(manned_.size(), 4U) << "the imp has built most of the lairs by the next dawn";
}

INSTANTIATE_TEST_SUITE_P(Screens, First_evening, testing::Values(Size{1280, 768}, Size{800, 450}),
                         [](const testing::TestParamInfo<Size>& param) {
                           return fmt::format("{}x{}", param.param.width, param.param.height);
                         });

}  // namespace
}  // namespace tarnwick
