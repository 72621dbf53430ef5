#include <fmt/format.h>
#include <gmock/gmock.h>

#include "build/work_orders.hpp"
#include "catalogue/room.hpp"
#include "menu/data.hpp"
#include "research/research.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "support/books.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "support/title_clicks.hpp"
#include "world/dungeon.hpp"
#include "world/facilities.hpp"
#include "world/items.hpp"
#include "world/room_settings.hpp"
#include "world/roster.hpp"
#include "world/titles.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

using testing::IsEmpty;

constexpr Place lair{2, 3, 2};
constexpr Place shrine{2, 4, 2};
constexpr Place trap_room{2, 2, 2};
constexpr Place kennel_room{2, 1, 3};

std::string area(Place place) {
  return fmt::format("area_{}_{}", place.x, place.y);
}

std::string row(int index) {
  return fmt::format("creature_{:03}", index);
}

// A whole game by clicks: everything that the player does, from the title to a game loaded again.
class Playthrough : public Screen_test {
 protected:
  static List<db_monster>& roster() { return Monster::monster_arr; }

  // Away from its centre, where an adventurer may stand and take the click for itself.
  void click_area(Place place) {
    const Rect tile = area_of(area(place));
    click_at({tile.x + 15, tile.y + 15});
  }

  void open_roster() {
    click("btn_function.jpg");
    click("btn_creature.jpg");
  }

  // The row and its clear button carry the same name: the row lies beneath, and reaches further left.
  void click_row_of(const std::string& name) {
    const std::vector<Shown> shown = game().tree();
    const auto found = std::ranges::find(shown, name, &Shown::name);
    ASSERT_NE(found, shown.end()) << name;
    click_at({found->visible.x + 100, found->visible.centre().y});
  }

  // Lets the imps work, at double speed, until `place` holds a room of `kind`.
  void build_until(Place place, Room_kind kind) {
    set_speed(2);
    for (int tick = 0; tick < 20'000 && Dungeon::cell(place).area_sort != kind; ++tick) {
      game().tick();
      if (!Main::speed_run_yn && !shows("area_mark.png")) set_speed(2);  // after a banner
    }
    set_speed(0);
    EXPECT_EQ(Dungeon::cell(place).area_sort, kind);
  }

  // Orders a room from the build menu, which is open.
  void order(int tab, Room_kind kind, Place place) {
    click(fmt::format("tab{}", tab));
    click(fmt::format("room_{:03}", number_of(kind)));
    click("btn_ok.png");  // on the room's card
    click_area(place);
  }
};

TEST_F(Playthrough, EverythingThePlayerDoesIsDoneByClicks) {
  launch();
  click_into_new_game(game(), without_tutorials());
  // Staged: a purse that takes many evenings of play to fill, and imps quick enough that the rooms rise
  // within the test.
  set_resources(100'000);
  Work_devil::build_time = 1;

  // A room is ordered, cancelled and ordered again, and built.
  click("btn_build.jpg");
  order(1, Room_kind::monster_room, lair);
  EXPECT_EQ(Build_click::work_order_arr.count(), 1);
  EXPECT_EQ(Main::get_r_value(Resource::bone), 100'000 - Room::area_arr[Room_kind::monster_room].bone_cost);
  click("tab1");
  click("btn_build_cancel.png");
  click_area(lair);
  EXPECT_EQ(Build_click::work_order_arr.count(), 0);
  EXPECT_EQ(Main::get_r_value(Resource::bone), 100'000);
  order(1, Room_kind::monster_room, lair);
  click("btn_return.jpg");
  build_until(lair, Room_kind::monster_room);

  // A monster is made and named in Chinese.
  open_roster();
  click("btn_creature_create.jpg");
  click(row(1));
  click("btn_ok.png");
  click("btn_cancel.png");
  click("btn_cancel.png");
  ASSERT_EQ(roster().count(), 1);
  click(row(1));
  click("btn_rename.png");
  game().type("小綠");
  game().key(Key::enter);
  tick();
  EXPECT_EQ(roster()[1].namee, "小綠");
  click("btn_cancel.png");
  click("btn_cancel.png");

  // It is placed in the new lair.
  click_area(lair);
  click_row_of("order_1");
  click(row(1));
  click("btn_ok.png");
  EXPECT_EQ(place_of(roster()[1]), lair);

  // It is given a title.
  click("btn_function.jpg");
  click("btn_promotion.jpg");
  click("btn_ok.png");  // past the word on what titles do, which comes the first time
  click("promotion_1");
  click(row(1));
  click("btn_ok.png");
  EXPECT_EQ(title_holder(1), &roster()[1]);
  click("btn_cancel.png");

  // It falls, and is revived at once. Falling is staged: no adventurer is in reach of it yet.
  roster()[1].hp = 0;
  Dungeon::cell(lair).have_monster_yn_arr[1] = false;
  open_roster();
  click(row(1));
  click("btn_creature_revive.jpg");
  EXPECT_EQ(roster()[1].hp, Monster::full_hp(roster()[1]));
  click("btn_cancel.png");

  // Two of level 30 are joined. They are staged: a pair of that level takes weeks of play.
  Monster::lv_limit = 100;
  add_monster(4, 30);
  add_monster(5, 30);
  click("btn_creature_synthesis.jpg");
  click(row(2));
  click(row(3));
  click("btn_ok.png");
  ASSERT_EQ(roster().count(), 2);
  EXPECT_EQ(roster()[2].sortt, 6);
  click("btn_cancel.png");

  // The one that they made is dismissed.
  click(row(2));
  click("delete");
  click("btn_ok.png");
  EXPECT_EQ(roster().count(), 1);
  click("btn_cancel.png");

  // An item is placed in the lair, and its way down is barred.
  click_area(lair);
  click("eq_under.png");
  click("equip_001");
  click("btn_ok.png");
  EXPECT_EQ(Dungeon::cell(lair).eq, 1);
  click_area(lair);
  click("dir_3");
  EXPECT_FALSE(Dungeon::cell(lair).open_dir_yn_arr[Direction::down]);
  click("btn_cancel.png");

  // A trap is raised a level.
  click_area(trap_room);
  {
    std::vector<Rect> arrows;
    for (const Shown& shown : game().tree()) {
      if (shown.name == "trap_1_d") arrows.push_back(shown.visible);
    }
    ASSERT_EQ(arrows.size(), 2U);
    std::ranges::sort(arrows, {}, &Rect::x);
    click_at(arrows[1].centre());
  }
  EXPECT_EQ(facilities_at(trap_room)[0].lv, 2);
  click("btn_cancel.png");

  // A dog is kept in, and another made fiercer.
  click_area(kennel_room);
  click("doggy.png");
  const int attack = dogs_at(kennel_room)[0].atk;
  click("doggy_of2");
  click("dog_p1");
  click("btn_ok.png");
  EXPECT_FALSE(dogs_at(kennel_room)[1].open_yn);
  EXPECT_GT(dogs_at(kennel_room)[0].atk, attack);
  click("btn_cancel.png");

  // Research unlocks a shrine, which is then built.
  Main::set_r_value(Resource::research_point, 10);
  click("btn_research.jpg");
  click("sort1");
  click("item001");
  click("btn_research_check.jpg");
  EXPECT_TRUE(Research::research_room_stat_arr[1].research_yn);
  click("btn_cancel.png");
  click("btn_build.jpg");
  order(2, Room_kind::ember_shrine, shrine);
  click("btn_return.jpg");
  build_until(shrine, Room_kind::ember_shrine);
  EXPECT_TRUE(books_balance());

  // The game is saved; the language and the window change; the game is loaded again.
  click("btn_menu.jpg");
  click_text(Lang::text_menu_save);
  click("data1");
  const std::string saved = Data::state_json();
  click("btn_cancel.png");
  click_text(Lang::text_menu_lang);
  click("lang_1");
  tick(2);  // while its texts load
  EXPECT_EQ(Lang::which_lang, Language::traditional_chinese);
  click("btn_ok.png");
  click_text(Lang::text_menu_video);
  click("size01");
  EXPECT_EQ(Main::s_width, 800);
  click("btn_ok.png");

  set_resources(0);  // what the load must undo
  click_text(Lang::text_menu_load);
  click("data1");
  tick(102);
  EXPECT_EQ(Data::state_json(), saved);
  // A saved game brings back its own language and window.
  EXPECT_EQ(Lang::which_lang, Language::english);
  EXPECT_EQ(Main::s_width, 1280);
  EXPECT_EQ(roster()[1].namee, "小綠");
  EXPECT_TRUE(shows(area(shrine)));
  EXPECT_THAT(spoilt_texts(), IsEmpty());
}

}  // namespace
}  // namespace tarnwick
