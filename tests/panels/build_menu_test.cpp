/*
 * Drives the build menu, its room cards, the page of defaults and the item list by clicks on an
 * 800 by 450 screen, then checks the controls shown, the sounds heard and the game's static
 * tables. The helpers read the tree of shown controls afresh at each call, so they describe the
 * screen as it stands then. A call to sounds() hands over what was heard since the last call, so a
 * bare call throws away earlier sounds before the step that is measured. Tests prepare rooms and
 * items by writing to the static tables before they open the page that lists them.
 */
#include <fmt/format.h>

#include <algorithm>

#include "build/work_orders.hpp"
#include "catalogue/doggy.hpp"
#include "catalogue/equipment.hpp"
#include "catalogue/facility.hpp"
#include "catalogue/room.hpp"
#include "shell/arithmetic.hpp"
#include "support/screen_test.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

constexpr Place site{2, 4, 2};  // open soil on the floor that a new game shows
constexpr Place other_site{2, 4, 3};

class Build_menu_panel : public Screen_test {
 protected:
  void SetUp() override { launch_game({.screen = {800, 450}}); }

  void open_menu() {
    click("btn_build.jpg");
    sounds();
  }
  // The floor, the first number of a Place, is not part of the control's name, so this hits
  // whichever floor is on the screen: site gives area_4_2.
  void click_area(Place place) { click(fmt::format("area_{}_{}", place.x, place.y)); }

  // The rooms of the grid in the order that it fills: down each column, then across.
  std::vector<int> listed() {
    std::vector<std::pair<Point, int>> cells;
    for (const Shown& shown : game().tree()) {
      // room_039 gives 39: the digits start after the five characters of the prefix, and leading
      // zeros do not matter to stoi.
      if (shown.name.starts_with("room_"))
        cells.emplace_back(shown.area.corner(), std::stoi(shown.name.substr(5)));
    }
    std::ranges::sort(cells, [](const auto& one, const auto& other) {
      return std::pair{one.first.x, one.first.y} < std::pair{other.first.x, other.first.y};
    });
    std::vector<int> kinds(cells.size());
    std::ranges::transform(cells, kinds.begin(), &std::pair<Point, int>::second);
    return kinds;
  }

  // Of the controls that carry `name`, the one furthest left or right.
  void click_end(const std::string& name, bool right) {
    std::vector<Rect> found;
    for (const Shown& shown : game().tree()) {
      if (shown.name == name) found.push_back(shown.visible);
    }
    // A failed ASSERT leaves this helper only; the test that called it runs on.
    ASSERT_FALSE(found.empty()) << name;
    std::ranges::sort(found, {}, &Rect::x);
    click_at((right ? found.back() : found.front()).centre());
  }
};

TEST_F(Build_menu_panel, lists_a_tab_by_star_down_its_columns_and_pages_only_a_full_one) {
  open_menu();
  click("tab3");
  EXPECT_EQ(sounds(), Strings{"sud_system"});
  // 39 before 29 and 37 before 36 show that the room's number does not decide its position. These
  // 16 rooms do not fill a page of 24, so there is no arrow.
  EXPECT_EQ(listed(), (std::vector<int>{39, 40, 29, 30, 31, 32, 33, 34, 35, 37, 36, 38, 65, 66, 67, 68}));
  EXPECT_FALSE(shows("btn_arrow_r.png"));

  constexpr int page = 4 * 6;  // at 450 units
  int on_tab = 0;
  for (const db_room& room : Room::area_arr) {
    // on_tab counts the whole tab while the comparison opens just its first rooms: the 24th gives
    // 24 <= 24 and is usable, the 25th is not. A second page would have nothing to show.
    if (room.sortt == 1) Room::area_stat_arr[room.no].can_use = ++on_tab <= page;  // a page of them, no more
  }
  ASSERT_GE(on_tab, page);
  click("tab1");
  EXPECT_EQ(listed().size(), page) << "a whole page";
  sounds();
  click("btn_arrow_r.png");
  click("btn_arrow_l.png");
  EXPECT_EQ(sounds(), Strings{}) << "an arrow that cannot turn the page does nothing";
  EXPECT_EQ(listed().size(), page);
}

TEST_F(Build_menu_panel, a_chosen_room_is_placed_until_a_tab_and_a_cancelled_card_resumes_it) {
  open_menu();
  click("btn_readme.png");
  EXPECT_EQ(sounds(), Strings{"sud_system"});
  click("room_003");  // chosen at once, with no card
  EXPECT_EQ(sounds(), Strings{"sud_cancel"});
  // Choosing a room without its card still counts as having looked at it.
  EXPECT_FALSE(Room::area_stat_arr[Room_kind::monster_room].first_time);
  EXPECT_FALSE(shows("room_003"));
  click_area(site);
  EXPECT_EQ(sounds(), Strings{"sud_cancel"});
  EXPECT_EQ(Build_click::work_order_arr.count(), 1);

  // The tab brings the grid back over a room that is still being placed, so the click on the map
  // that follows must not give an order.
  click("tab1");
  click_area(other_site);
  EXPECT_EQ(Build_click::work_order_arr.count(), 1) << "the map is locked while a room is chosen";

  click("btn_no_readme.png");
  // Cancelling this card returns to the earlier choice, so the next click on the map orders the
  // monster room and not room 4.
  click("room_004");
  click("btn_cancel.png");
  click_area(other_site);
  ASSERT_EQ(Build_click::work_order_arr.count(), 2);
  EXPECT_EQ(Build_click::work_order_arr[2].content, Room_kind::monster_room);

  click("tab1");
  sounds();
  // In this mode a click takes an order back: site already has one, so the count falls from 2 to
  // 1.
  click("btn_build_cancel.png");
  EXPECT_EQ(sounds(), Strings{});
  click_area(site);
  EXPECT_EQ(Build_click::work_order_arr.count(), 1);

  click("btn_return.jpg");
  EXPECT_EQ(sounds(), Strings{"sud_cancel"});
  EXPECT_EQ(Build_click::build_type, Build_type::off);
  EXPECT_FALSE(shows("tab1"));
}

TEST_F(Build_menu_panel, the_card_shows_every_cost_and_the_floor_effects_three_to_a_line) {
  const Room_kind shrine = Room_kind::star_shrine;  // with four floor-wide effects
  const db_room& room = Room::area_arr[shrine];
  Room::area_stat_arr[shrine].can_use = true;
  open_menu();
  click(fmt::format("tab{}", room.sortt));
  sounds();
  click(fmt::format("room_{:03}", number_of(shrine)));
  EXPECT_EQ(sounds(), Strings{}) << "a card opens silently";
  EXPECT_FALSE(Room::area_stat_arr[shrine].first_time);
  for (const int amount : {room.bone_cost, room.soul_cost, room.resentment_cost}) {
    EXPECT_TRUE(shows_text(fmt::format("x {}", amount)));
  }
  // The third effect shares the first one's line, and the fourth starts a new line at the first
  // one's left edge.
  const Rect first = area_of("flo_effect01");
  const Rect fourth = area_of("flo_effect04");
  EXPECT_EQ(area_of("flo_effect03").y, first.y);
  EXPECT_EQ(fourth.x, first.x);
  EXPECT_GT(fourth.y, first.y);
  EXPECT_EQ(std::ranges::count(texts(), std::string{"10%"}), 2) << "attack and defence are bare numbers";

  click("flo_effect04");
  click("btn_ok.png");  // the explanation's
  click("btn_ok.png");
  // One sound for each click in turn: the effect opens its explanation, the explanation closes,
  // and the card closes with the room chosen.
  EXPECT_EQ(sounds(), (Strings{"sud_hint", "sud_ok", "sud_cancel"}));
  EXPECT_EQ(Build_click::build_type, Build_type::placing);
  EXPECT_EQ(Build_click::build_room_no, shrine);
}

TEST_F(Build_menu_panel, the_defaults_step_within_their_bounds_and_hand_back_the_same_page) {
  open_menu();
  click("btn_setup.png");
  EXPECT_EQ(sounds(), Strings{"sud_system"});
  click_end("order_01", false);
  EXPECT_EQ(sounds(), Strings{}) << "the lowest level";
  click_end("order_01", true);
  EXPECT_EQ(sounds(), Strings{"sud_ok"});
  EXPECT_EQ(Trap::trap_default_lv, 2);
  click_end("doggy_03", false);  // five points of attack to defence
  click_end("doggy_03", false);
  click_end("doggy_03", false);
  EXPECT_EQ(sounds(), (Strings{"sud_cancel", "sud_cancel", "sud_cancel"})) << "heard even at the end";
  // Attack stops at 1 rather than 0, and defence holds the rest of the 20 points. Unlike the level
  // above, which is silent at its bound, these buttons sound on each click.
  EXPECT_EQ(Doggy::doggy_default_atk, 1);
  EXPECT_EQ(Doggy::doggy_default_def, 19);

  click("btn_arrow_r.png");
  click("btn_arrow_r.png");
  EXPECT_EQ(sounds(), Strings{"sud_cancel"}) << "the next page is the last";
  EXPECT_TRUE(shows("order_04"));
  EXPECT_FALSE(shows("order_01"));
  click("btn_arrow_l.png");
  EXPECT_EQ(sounds(), Strings{"sud_ok"});

  click("btn_ok.png");
  EXPECT_EQ(sounds(), Strings{"sud_cancel"});
  EXPECT_EQ(Trap::trap_default_lv, 2);
  EXPECT_TRUE(shows("room_003"));
}

TEST_F(Build_menu_panel, the_item_list_browses_every_item_and_its_cards_only_show) {
  click("btn_function.jpg");
  click("btn_item.png");
  sounds();
  EXPECT_TRUE(shows_text(Equipment::eq_arr[1].namee));
  EXPECT_EQ(std::ranges::count(texts(), std::string{"???"}), 9) << "the others have not been seen";
  click("equip_002");
  EXPECT_EQ(sounds(), Strings{}) << "an unseen item has no card";

  // Ten items make a page, so item 12 is on the second one, and it must be known before its card
  // will open.
  Equipment::eq_stat_arr[12].know_yn = true;
  click("btn_arrow_r.png");
  click("equip_012");
  EXPECT_EQ(sounds(), (Strings{"sud_system", "sud_ok"}));
  EXPECT_FALSE(shows("btn_ok.png")) << "nowhere to place it";
  click("btn_cancel.png");
  EXPECT_TRUE(shows("equip_011")) << "back on the page it was opened from";
  EXPECT_EQ(sounds(), Strings{"sud_cancel"});

  const std::string last = fmt::format("equip_{:03}", Equipment::eq_arr.count());
  // The count of items is more than enough turns to reach the last page, and it ends the loop if
  // the last item never appears.
  for (int page = 2; page <= Equipment::eq_arr.count() && !shows(last); ++page) click("btn_arrow_r.png");
  ASSERT_TRUE(shows(last));
  sounds();
  click("btn_arrow_r.png");
  EXPECT_EQ(sounds(), Strings{}) << "the last page turns no further";
  EXPECT_TRUE(shows(last));

  click("btn_cancel.png");
  EXPECT_FALSE(shows(last));
  EXPECT_FALSE(shows("btn_item.png")) << "the tool bar closes with it";
}

// Launches once for each language.
class Build_panel_texts : public Build_menu_panel {
 protected:
  // Empty, so that the parent's launch does not run before the test's own.
  void SetUp() override {}
};

TEST_F(Build_panel_texts, fit_every_room_and_item_in_every_language_on_a_phone_screen) {
  for (const std::string locale : {"en", "zh-TW", "zh-CN"}) {
    launch_game({.screen = {800, 450}, .locale = locale});
    // Rooms with sortt 0 have no tab to be found under, so they stay shut here and are skipped in
    // the loop below.
    for (db_room& room : Room::area_arr) Room::area_stat_arr[room.no].can_use = room.sortt > 0;
    for (db_equipment_stat& item : Equipment::eq_stat_arr) item.know_yn = item.have_yn = true;
    open_menu();
    for (const db_room& room : Room::area_arr) {
      if (room.sortt == 0) continue;
      SCOPED_TRACE(fmt::format("{}: room {}", locale, number_of(room.no)));
      // Starting from the room's own tab, the arrow is clicked until the room comes into view, so
      // the test need not know its page.
      click(fmt::format("tab{}", room.sortt));
      while (!shows(fmt::format("room_{:03}", number_of(room.no)))) click("btn_arrow_r.png");
      click(fmt::format("room_{:03}", number_of(room.no)));
      EXPECT_EQ(spoilt_texts(), Strings{});
      click("btn_cancel.png");
    }
    click("btn_setup.png");
    EXPECT_EQ(spoilt_texts(), Strings{}) << locale;
    click("btn_arrow_r.png");
    EXPECT_EQ(spoilt_texts(), Strings{}) << locale;
    click("btn_ok.png");
    click("btn_return.jpg");

    click("btn_function.jpg");
    click("btn_item.png");
    for (int eq = 1; eq <= Equipment::eq_arr.count(); ++eq) {
      SCOPED_TRACE(fmt::format("{}: item {}", locale, eq));
      // Each page is checked once, when its first item comes up: 1, 11, 21 and so on. The arrow
      // below follows items 10, 20 and so on, unless that item was the last and there is no page
      // to turn to.
      if (eq % 10 == 1) {
        EXPECT_EQ(spoilt_texts(), Strings{});
      }
      click(fmt::format("equip_{:03}", eq));
      EXPECT_EQ(spoilt_texts(), Strings{});
      click("btn_cancel.png");
      if (eq % 10 == 0 && eq < Equipment::eq_arr.count()) click("btn_arrow_r.png");
    }
  }
}

}  // namespace
}  // namespace tarnwick
