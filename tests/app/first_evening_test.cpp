#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <tuple>

#include "research/research.hpp"
#include "shell/main_state.hpp"
#include "support/screen_test.hpp"
#include "support/title_clicks.hpp"
#include "world/adv.hpp"
#include "world/dungeon.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

struct Evening {
  Size screen;
  std::uint64_t seed;
};

// A newcomer who knows nothing but the king's pages, and does what they say, by clicks alone, at the pace
// at which one reads.
class First_evening : public Screen_test, public testing::WithParamInterface<Evening> {
 protected:
  static constexpr int a_page = 4 * Main::fps_num;   // to read one of the king's pages, in ticks
  static constexpr int a_look = 10 * Main::fps_num;  // between two glances at the map, in ticks
  static constexpr int cave_gardening = 49;          // room researches
  static constexpr int farming = 51;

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
    read();
    click("btn_build.jpg");
    read();
    click("room_003");  // the lair
    click("btn_ok.png");
    read();
    click_area(4, 1);  // left of the stairs at the top right
    read();
    click("floor_001");
    for (int x = 1; x <= 5; ++x) click_area(x, 2);  // the row below the stairs
    click_area(3, 3);                               // and the middle one under it
    click("floor_002");
    click("btn_return.jpg");
    read();
    set_speed(1);

    click_area(1, 4);  // the Throne
    read();
    click_row("order_1");
    read();
    click("btn_creature_create.jpg");
    read();
    click("creature_001");
    read();
    for (int made = 0; made < 8; ++made) click("btn_ok.png");
    click("btn_cancel.png");
    click("btn_cancel.png");
    read();
    click_row("creature_001");
    read();
    click("btn_ok.png");
    read();

    click_area(1, 4);
    read();
    click("dir_3");  // the way down
    click("eq_under.png");
    read();
    click_row("equip_001");
    read();
    click("btn_ok.png");
    read();

    research(Research_sort::upgrade, static_cast<int>(Upgrade::workers), 3);
    for (const int row : {2, 3}) {  // both spike traps to level 5
      click_area(2, row);
      read();
      for (int step = 0; step < 4; ++step) click_at(rightmost("trap_1_d"));
      click("btn_cancel.png");
      read();
    }
    click_area(1, 3);  // the kennel
    read();
    click("doggy.png");
    read();
    for (int dog = 1; dog <= 5; ++dog) {
      const Point twice_right = rightmost(fmt::format("dog_p{}", dog));
      click_at(twice_right);
      click_at(twice_right);
    }
    click("btn_ok.png");
    click("btn_cancel.png");
    pages_ = read();
    click("btn_function.jpg");
    click("btn_ranking.jpg");
    read();
    click("btn_cancel.png");
    research(Research_sort::room, cave_gardening, 1);
    research(Research_sort::room, farming, 1);
  }

  // Reads each page for a while before turning it, as a newcomer does; time may run meanwhile.
  int read() {
    tick();  // a page comes up on the tick after it was asked for
    int pages = 0;
    for (; shows("tutorial"); ++pages) {
      tick(a_page);
      note_the_first_entry();
      click("devilking.png");
    }
    return pages;
  }

  // Researches `no` `times` times. The newcomer finds its icon by its name on the card; we by its place.
  void research(Research_sort sort, int no, int times) {
    click("btn_research.jpg");
    click(fmt::format("sort{}", static_cast<int>(sort)));
    const List<Research_item> offered = Research::offered(sort);
    const int place = offered.find([no](const Research_item& item) { return item.no == no; });
    ASSERT_NE(place, 0) << "research " << no << " is on offer";
    click(fmt::format("item{:03}", place));
    for (int time = 0; time < times; ++time) click("btn_research_check.jpg");
    click("btn_cancel.png");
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

  // Ticks on while the newcomer watches, then mans what the imps have finished.
  void look() {
    tick(a_look);
    note_the_first_entry();
    man_the_new_lairs();
    revive_the_fallen();
    read();
  }

  // Revives each fallen monster at once, on its card, as the king's last lessons say.
  void revive_the_fallen() {
    if (Monster::monster_arr.find([](const db_monster& one) { return !one.alive(); }) == 0) return;
    click("btn_function.jpg");
    click("btn_creature.jpg");
    for (int no = 1; no <= Monster::monster_arr.count(); ++no) {
      const std::string row = fmt::format("creature_{:03}", no);
      if (Monster::monster_arr[no].alive() || !shows(row)) continue;
      click_row(row);
      click("btn_creature_revive.jpg");
      if (!Monster::monster_arr[no].alive()) click("btn_ok.png");  // the word that the price is short
      click("btn_cancel.png");
    }
    click("btn_cancel.png");
    set_speed(1);
  }

  static int lairs_standing() {
    int lairs = 0;
    for (int floor = 1; floor <= 2; ++floor) {
      for (int x = 1; x <= Dungeon::dungeon_width; ++x) {
        for (int y = 1; y <= Dungeon::dungeon_height; ++y)
          lairs += Dungeon::cell({floor, x, y}).area_sort == Room_kind::monster_room ? 1 : 0;
      }
    }
    return lairs;
  }

  void note_the_first_entry() {
    if (lairs_at_first_entry_ < 0 && Adv::adv_arr.count() > 0) lairs_at_first_entry_ = lairs_standing();
  }

  int pages_ = 0;
  int lairs_at_first_entry_ = -1;               // until one comes in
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
  launch({.seed = GetParam().seed, .screen = GetParam().screen});
  follow_the_tutorial();
  EXPECT_GT(pages_, 0) << "the last tutorial came up as the kennel's panel closed";
  EXPECT_GE(lairs_at_first_entry_, 0) << "time ran during the tutorial, so adventurers came";
  EXPECT_GE(lairs_standing(), 1) << "the imp built while the king talked";
  set_speed(1);

  while (Main::game_day == 1) {
    look();
    ASSERT_GT(Dungeon::cell(Dungeon::starting_core_place).room_hp, 0)
        << "the Core fell " << Main::game_timer / Main::fps_num << " s into the first day";
  }
  EXPECT_GT(Main::adv_kills, 0) << "nobody came, so nothing was held";
  EXPECT_GE(manned_.size(), 5U) << "the imps have built most of the lairs by the next dawn";
}

std::vector<Evening> evenings() {
  std::vector<Evening> all;
  for (const Size screen : {Size{1280, 768}, Size{800, 450}}) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) all.push_back({screen, seed});
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, First_evening, testing::ValuesIn(evenings()),
                         [](const testing::TestParamInfo<Evening>& param) {
                           return fmt::format("{}x{}_seed_{}", param.param.screen.width,
                                              param.param.screen.height, param.param.seed);
                         });

}  // namespace
}  // namespace tarnwick
