/*
 * Drives the panel that opens when a room on the dungeon map is clicked. The tests stage a room
 * directly in the world's data, open the panel by a click on the map, click its pictures by name,
 * and then compare the shown texts, the sounds and the world's state. They follow it into the
 * roster, the item list and the kennel panel, and check what is left open afterwards. A second
 * fixture repeats the opening with tutorials on, to see which rooms start one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "build/construction.hpp"
#include "catalogue/equipment.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "world/dungeon.hpp"
#include "world/facilities.hpp"
#include "world/items.hpp"
#include "world/room_settings.hpp"
#include "world/roster.hpp"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr Place room{2, 4, 2};  // on the floor that a new game shows

class Area_panel : public Screen_test {
 protected:
  void SetUp() override { launch_game(); }

  void open(Room_kind kind, Place place = room) {
    build(kind, place);
    open_at(place);
  }
  // The tick comes between a test's direct changes to the world and the click on the map. Reading
  // the sounds empties them, so the ones made by opening are dropped here and a test's next
  // `sounds()` holds what its own clicks made.
  void open_at(Place place) {
    tick();
    click(fmt::format("area_{}_{}", place.x, place.y));
    sounds();
  }
  bool panel_is_open() const { return shows("area_mark.png"); }

  // Both arrows of a trap row carry the same name; they differ in where they lie.
  void click_arrow(int slot, int step) {
    const std::string name = fmt::format("trap_{}_d", slot);
    std::vector<Rect> arrows;
    for (const Shown& shown : game().tree()) {
      if (shown.name == name) arrows.push_back(shown.visible);
    }
    // An ASSERT leaves this helper but not the test that called it, so after a failure here the
    // test goes on without its click.
    ASSERT_EQ(arrows.size(), 2U);
    // The order in the tree is not relied on: once sorted by left edge, the first arrow lowers the
    // level and the second raises it. Just the sign of `step` matters.
    std::ranges::sort(arrows, {}, &Rect::x);
    click_at(arrows[step < 0 ? 0 : 1].centre());
  }

  // Bone, soul and resentment, as each row shows them from the top.
  Strings amounts() const {
    // Amounts are told from other texts by their leading colon. There are three to a row, so the
    // second trap slot's bone is at index 3.
    Strings found;
    std::ranges::copy_if(texts(), std::back_inserter(found),
                         [](const std::string& text) { return text.starts_with(":"); });
    return found;
  }

  // Positions are checked relative to this corner, which keeps them independent of where the board
  // lies on the screen.
  Point board_corner() const {
    const Rect board = area_of("big_board.jpg");
    return {board.x, board.y};
  }
};

TEST_F(Area_panel, each_kind_of_room_gets_the_rows_of_what_it_does) {
  struct Case {
    Room_kind kind;
    int rows;
    Strings shown;
    Strings missing;
  };
  const Strings ways_out{"dir_1", "dir_2", "dir_3", "dir_4"};
  // `rows` counts the plates behind the rows. A double monster room has 4: two monster slots, the
  // item and the ways out. A trap has 2, the trap and the item. `missing` names near neighbours as
  // well, such as the plain trap's picture in a flame trap room.
  const std::vector<Case> cases{
      {Room_kind::open_floor, 0, {}, {"btn_clear.png", "eq_under.png"}},
      {Room_kind::corridor_across, 0, {}, {"btn_clear.png", "eq_under.png"}},
      {Room_kind::hounds_rest, 0, {}, {"btn_clear.png", "eq_under.png"}},
      {Room_kind::monster_room, 3, {"order_1", "eq_under.png", "dir_1", "dir_4"}, {"order_2", "trap_1_d"}},
      {Room_kind::double_monster_room, 4, {"order_1", "order_2", "eq_under.png", "dir_1"}, {}},
      {Room_kind::trap, 2, {"trap_1_d", "trap.png", "eq_under.png"}, {"trap_2_d", "dir_1"}},
      {Room_kind::double_flame_trap, 3, {"trap_1_d", "trap_2_d", "flame_trap.png"}, {"dir_1", "trap.png"}},
      {Room_kind::trap_kennel, 3, {"trap_1_d", "doggy.png", "eq_under.png"}, {"dir_1", "order_1"}},
      {Room_kind::monster_kennel, 4, {"order_1", "doggy.png", "eq_under.png", "dir_1"}, {"trap_1_d"}},
      {Room_kind::kennel_2, 2, {"doggy_2.png", "eq_under.png"}, {"doggy.png", "dir_1"}},
      {Room_kind::training, 3, {"order_1", "eq_under.png"}, {"dir_1", "order_2"}},
      {Room_kind::double_teleport_trap, 2, {"resentment.png"}, {"eq_under.png", "trap_1_d"}},
      {Room_kind::farm, 1, {"bone.png"}, {"eq_under.png", "btn_clear.png"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(number_of(test.kind));
    open(test.kind);
    EXPECT_EQ(count("setup.jpg"), test.rows);
    for (const std::string& target : test.shown) EXPECT_TRUE(shows(target)) << target;
    for (const std::string& target : test.missing) EXPECT_FALSE(shows(target)) << target;
    EXPECT_TRUE(shows("btn_cancel.png"));
    // All cases use the same place, so the panel has to go before the next room is built and
    // clicked there.
    click("btn_cancel.png");
  }
}

TEST_F(Area_panel, is_headed_by_the_room_and_its_place_and_keeps_its_rows_where_tutorials_point) {
  open(Room_kind::double_monster_room);
  EXPECT_TRUE(shows_text(Room::area_arr[Room_kind::double_monster_room].namee));
  EXPECT_TRUE(shows_text("B2-4-2    " + Lang::text_terrain_name_arr[Terrain::soil]));

  // The heading takes 65 and so does each row. The second row thus starts at 130 and its button 5
  // lower, at 135; the item's button lies at 199 and the first way out at 264.
  const Point corner = board_corner();
  EXPECT_EQ(area_of("order_2").y - corner.y, 65 + 65 + 5);  // the clear button of the second slot
  EXPECT_EQ(area_of("dir_1").y - corner.y, 65 + 3 * 65 + 4);
  EXPECT_EQ(area_of("eq_under.png").y - corner.y, 65 + 2 * 65 + 4);
}

TEST_F(Area_panel, a_monster_taken_out_keeps_its_share_of_the_hit_points_that_the_area_gave_it) {
  build(Room_kind::monster_room, room);
  db_monster& monster = station(add_monster(), room);
  // The area adds 20 to the maximum, so the panel shows 60 of 120. Taken out, the monster keeps
  // that half of its own maximum of 100, which leaves it 50 and not 60.
  monster.max_hp = 100;
  monster.hp = 60;
  Dungeon::cell(room).floor_c_hp = 20;
  open_at(room);
  EXPECT_TRUE(shows_text("HP:60/120"));
  EXPECT_TRUE(shows_text(monster.namee));

  click("order_1");  // the clear button, which lies over the row
  EXPECT_EQ(sounds(), Strings{"sud_cancel"});
  EXPECT_FALSE(monster.placed());
  EXPECT_EQ(monster.hp, 50);
  EXPECT_FALSE(Dungeon::cell(room).have_monster_yn_arr[1]);
  EXPECT_TRUE(panel_is_open());
  EXPECT_FALSE(shows_text(monster.namee));

  // The slot is empty now: the button still sounds, but changes nothing and leaves the panel open.
  click("order_1");
  EXPECT_EQ(sounds(), Strings{"sud_cancel"});
  EXPECT_TRUE(panel_is_open());
  EXPECT_FALSE(shows("creature_001"));  // the clear button never opens the roster
}

TEST_F(Area_panel, a_long_typed_name_is_cut_off_short_of_the_clear_button) {
  build(Room_kind::monster_room, room);
  db_monster& monster = station(add_monster(), room);
  // The tail looks like markup. Finding the whole string in the tree shows that the name is kept
  // as typed, and that the cut is made in the drawing, not in the text.
  monster.namee = std::string(60, 'W') + "<b>&amp;";
  open_at(room);
  const auto tree = game().tree();
  const auto name = std::ranges::find(tree, std::optional{monster.namee}, &Shown::text);
  // Without this check the lines below would dereference the end iterator when the name is not
  // found.
  ASSERT_NE(name, tree.end());
  EXPECT_TRUE(name->clipped);
  EXPECT_LE(name->visible.right(), area_of("order_1").x);
}

TEST_F(Area_panel, a_monster_slot_is_filled_from_the_roster_and_either_way_the_panel_closes) {
  add_monster();
  build(Room_kind::double_monster_room, room);
  open_at(room);
  // Both slots use the same picture, and the click reaches the topmost one. That is why the
  // monster is looked for in slot 2 below.
  click("creature_block.png");  // the second slot's, on top
  click("creature_001");
  click("btn_ok.png");
  EXPECT_FALSE(panel_is_open());
  EXPECT_FALSE(shows("creature_001"));
  EXPECT_EQ(monster_at(room, 2), &Monster::monster_arr[1]);

  open_at(room);
  // The area panel closes as soon as the roster opens, so cancelling the roster leaves neither of
  // them. The kennel panel differs: it leads back here.
  click("creature_block.png");
  EXPECT_FALSE(panel_is_open());
  click("btn_cancel.png");
  EXPECT_FALSE(shows("creature_001"));
  EXPECT_FALSE(panel_is_open());
}

TEST_F(Area_panel, trap_arrows_move_the_level_within_its_bounds_and_the_force_follows) {
  struct Case {
    Room_kind kind;
    int slot;
    int lv;
    int limit;
    int step;
    int lv_after;
    int force_change;
    Strings sounds;
    std::string bone;  // what re-arming it costs at the end
  };
  // A step beyond level 1 or the limit is silent and changes nothing. Otherwise the dungeon's
  // force moves by 1 a level for a plain trap and by 2 for a flame trap. Re-arming costs 50 bone a
  // level for the plain one, so 550 at level 11, and 200 for the flame one.
  const std::vector<Case> cases{
      {Room_kind::trap, 1, 1, 10, -1, 1, 0, {}, ":50"},
      {Room_kind::trap, 1, 3, 10, +1, 4, +1, {"sud_ok"}, ":200"},
      {Room_kind::trap, 1, 10, 10, +1, 10, 0, {}, ":500"},
      {Room_kind::trap, 1, 10, 11, +1, 11, +1, {"sud_ok"}, ":550"},
      {Room_kind::flame_trap, 1, 1, 10, +1, 2, +2, {"sud_ok"}, ":400"},
      {Room_kind::flame_trap, 1, 2, 10, -1, 1, -2, {"sud_cancel"}, ":200"},
      {Room_kind::double_trap, 2, 1, 10, +1, 2, +1, {"sud_ok"}, ":100"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(
        fmt::format("room {}, slot {}, level {} by {}", number_of(test.kind), test.slot, test.lv, test.step));
    build(test.kind, room);
    // Both limits are set because the table mixes plain and flame traps.
    Trap::trap_limit_lv = Trap::flame_trap_limit_lv = test.limit;
    const Facility_kind kind = contents_at(room).facility;
    set_trap_lv(kind, facilities_at(room)[test.slot - 1], test.lv);
    open_at(room);
    // Read after the level has been staged and the panel opened, so that the difference below
    // comes from the arrow alone.
    const int force = Dungeon::dungeon_force;

    click_arrow(test.slot, test.step);
    EXPECT_EQ(sounds(), test.sounds);
    EXPECT_EQ(facilities_at(room)[test.slot - 1].lv, test.lv_after);
    EXPECT_EQ(Dungeon::dungeon_force - force, test.force_change);
    EXPECT_TRUE(shows_text(" Lv: " + std::to_string(test.lv_after)));
    EXPECT_EQ(amounts().at(3 * (test.slot - 1)), test.bone);
    // The arrow of the second slot must not touch the first one's trap.
    if (test.slot == 2) {
      EXPECT_EQ(facilities_at(room)[0].lv, 1);
    }
    click("btn_cancel.png");
  }
}

TEST_F(Area_panel, trap_arrows_rewrite_their_rows_texts_and_leave_the_rest_of_the_board_as_drawn) {
  open(Room_kind::trap);
  Dungeon::cell(room).eq = 1;  // which a drawing of the board anew would show
  click_arrow(1, +1);
  EXPECT_TRUE(shows_text(" Lv: 2"));
  EXPECT_EQ(amounts().at(0), ":100");
  // The cell names item 1 by now, yet its name is absent: the arrow rewrote the trap's row and did
  // not draw the item's row again.
  EXPECT_FALSE(shows_text(Equipment::eq_arr[1].namee));
}

TEST_F(Area_panel, a_dog_row_counts_the_dogs_let_out_dead_or_alive_and_prices_their_revival) {
  struct Case {
    Room_kind kind;
    Strings amounts;
  };
  for (const auto& [kind, costs] :
       {Case{Room_kind::kennel, {":20", ":80", ":0"}}, Case{Room_kind::kennel_2, {":30", ":120", ":0"}}}) {
    SCOPED_TRACE(number_of(kind));
    build(kind, room);
    for (int slot = 1; slot <= Doggy::kennel_size; ++slot) switch_dog(room, slot, slot <= 2);
    // Slots count from 1 but this list from 0, so index 1 is the dog of slot 2, one of the two let
    // out. Dead, it still counts in the " x 2" below.
    dogs_at(room)[1].live_yn = false;
    open_at(room);
    EXPECT_TRUE(shows_text(" x 2"));
    EXPECT_EQ(amounts(), costs);
    click("btn_cancel.png");
  }
}

TEST_F(Area_panel, the_kennel_panel_returns_to_the_area_panel_which_shows_the_dogs_as_they_are_left) {
  build(Room_kind::trap_kennel, room);
  for (int slot = 1; slot <= Doggy::kennel_size; ++slot) switch_dog(room, slot, false);
  open_at(room);
  EXPECT_TRUE(shows_text(" x 0"));

  click("doggy.png");
  // The kennel panel takes the place of the area panel, whose trap row is gone until the button
  // below brings it back with a fresh count of the dogs.
  EXPECT_FALSE(shows("trap_1_d"));
  click("doggy_on3");
  click("btn_ok.png");
  EXPECT_TRUE(panel_is_open());
  EXPECT_TRUE(shows_text(" x 1"));
  EXPECT_TRUE(dogs_at(room)[2].open_yn);

  click("doggy.png");  // again, from the same panel
  click("btn_ok.png");
  EXPECT_TRUE(shows_text(" x 1"));
}

TEST_F(Area_panel, kennel_rows_run_down_from_the_boards_corner_and_a_refused_step_still_redraws) {
  build(Room_kind::kennel, room);
  for (int slot = 1; slot <= Doggy::kennel_size; ++slot) switch_dog(room, slot, true);
  db_doggy& first = dogs_at(room)[0];
  // Attack and defence share a fixed sum, so the dogs are changed without altering it. The first
  // dog's attack is put at 1, where the step down is refused.
  const int points = first.atk + first.def;
  first.atk = 1;
  first.def = points - 1;
  open_at(room);
  click("doggy.png");

  const auto plates = [this] {
    std::vector<Rect> found;
    for (const Shown& shown : game().tree()) {
      if (shown.picture == "setup.jpg") found.push_back(shown.area);
    }
    return found;
  };
  const std::vector<Rect> rows = plates();
  ASSERT_EQ(rows.size(), 5U);
  for (int row = 0; row < 5; ++row) {
    // Unlike the area panel, which leaves 65 for its heading, the kennel's first row starts right
    // at the corner: 0, 65, 130, 195 and 260.
    const Point expected = board_corner() + Point{0, 65.0 * row};
    EXPECT_EQ((Point{rows[row].x, rows[row].y}), expected) << row;
  }

  // Nothing else moves a dog while the panel is up: a change made behind its back shows whether it redrew.
  db_doggy& second = dogs_at(room)[1];
  second.atk = 7;
  second.def = points - 7;
  // Gathers the texts whose centre lies on the second plate, which is the second dog's row. The
  // plates' places were taken once above, while the tree is read anew at each call.
  const auto second_row = [&] {
    Strings found;
    for (const Shown& shown : game().tree()) {
      if (shown.text && rows[1].contains(shown.area.centre())) found.push_back(*shown.text);
    }
    return found;
  };
  // Compares whole texts, so a 7 inside a longer number would not count. It has to be absent
  // before the click for its presence afterwards to prove a redraw.
  EXPECT_THAT(second_row(), Not(Contains("7")));
  // The refused step makes no sound and leaves the attack at 1, but the row of the other dog now
  // shows its changed value.
  click("dog_m1");
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_EQ(first.atk, 1);
  EXPECT_THAT(second_row(), Contains("7"));
}

TEST_F(Area_panel, a_lure_or_workshop_row_shows_its_base_cost_of_one_cycle) {
  struct Case {
    Room_kind kind;
    Strings amounts;
  };
  // The amounts are bone, soul and resentment in that order: alchemy, for one, takes 300 bone and
  // 10 resentment, and no soul.
  for (const auto& [kind, costs] :
       {Case{Room_kind::fear_trap, {":0", ":20", ":0"}}, Case{Room_kind::alchemy, {":300", ":0", ":10"}},
        Case{Room_kind::farm, {":20", ":5", ":0"}}, Case{Room_kind::training, {":10", ":1", ":0"}}}) {
    SCOPED_TRACE(number_of(kind));
    open(kind);
    EXPECT_EQ(amounts(), costs);
    click("btn_cancel.png");
  }
}

TEST_F(Area_panel, a_way_out_is_barred_and_opened_again_by_its_button) {
  open(Room_kind::throne, Dungeon::throne_place());
  // A reference, so both clicks below show through it. It hides the fixture's `open` for the rest
  // of the test.
  const auto& open = Dungeon::cell(Dungeon::throne_place()).open_dir_yn_arr;

  click("dir_2");
  EXPECT_EQ(sounds(), Strings{"sud_ok"});
  EXPECT_FALSE(open[Direction::left]);
  EXPECT_TRUE(open[Direction::up] && open[Direction::down] && open[Direction::right]);
  EXPECT_EQ(count("pass_forbid.png"), 1);

  click("dir_2");
  EXPECT_TRUE(open[Direction::left]);
  EXPECT_EQ(count("pass_forbid.png"), 0);
}

TEST_F(Area_panel, an_item_is_placed_through_the_list_and_taken_off_by_the_clear_button) {
  const int eq = 1;  // known and owned from the start
  const int reputation = Dungeon::dungeon_reputation;
  open(Room_kind::monster_room);
  click("eq_under.png");
  click(fmt::format("equip_{:03}", eq));
  click("btn_ok.png");
  EXPECT_FALSE(panel_is_open());
  EXPECT_EQ(Dungeon::cell(room).eq, eq);
  const int added = Dungeon::dungeon_reputation - reputation;
  // Placing an item raises the dungeon's reputation by its stars times a fixed factor; taking it
  // off must give back exactly that amount.
  EXPECT_EQ(added, Equipment::eq_arr[eq].star * Main::eq_reputation);

  open_at(room);
  EXPECT_TRUE(shows_text(Equipment::eq_arr[eq].namee));
  click("btn_clear.png");  // the item's, on top of the monster slot's
  EXPECT_EQ(sounds(), Strings{"sud_cancel"});
  EXPECT_EQ(Dungeon::cell(room).eq, 0);
  // An empty place means that the item lies nowhere. It is still owned, as the last check of this
  // part shows.
  EXPECT_EQ(place_of(Equipment::eq_stat_arr[eq]), Place{});
  EXPECT_EQ(Dungeon::dungeon_reputation, reputation);
  // Effect codes count from 1. Each has its own field in the cell, and all of them must be back at
  // zero, or the room would keep a bonus from an item that is gone.
  for (int code = 1; code <= effect_count; ++code)
    EXPECT_EQ(Dungeon::cell(room).*db_dungeon::area_field(Effect{code}), 0);
  EXPECT_FALSE(shows_text(Equipment::eq_arr[eq].namee));
  EXPECT_TRUE(Equipment::eq_stat_arr[eq].have_yn);

  // With no item left the button still sounds, and the panel stays open.
  click("btn_clear.png");
  EXPECT_EQ(sounds(), Strings{"sud_cancel"});
  EXPECT_TRUE(panel_is_open());

  // Opening the list closes the panel for good, so cancelling the list goes back to the map.
  click("eq_under.png");
  click("btn_cancel.png");  // the list's
  EXPECT_FALSE(panel_is_open());
  EXPECT_FALSE(shows("equip_001"));
}

TEST_F(Area_panel, holds_the_game_until_it_is_cancelled) {
  set_speed(1);
  open(Room_kind::trap);
  // Read after opening, since `open_at` ticks once while the game still runs.
  const int timer = Main::game_timer;
  tick(50);
  EXPECT_EQ(Main::game_timer, timer);

  click("btn_cancel.png");
  EXPECT_EQ(sounds(), Strings{"sud_cancel"});
  EXPECT_FALSE(panel_is_open());
  tick(5);
  EXPECT_GT(Main::game_timer, timer);
}

TEST_F(Area_panel, coming_back_to_the_game_on_a_phone_does_not_run_it_under_an_open_panel) {
  // Replaces the game that SetUp launched with one on a phone's platform and screen.
  launch_game({.platform = Platform::android, .screen = {800, 450}}, without_tutorials());
  set_speed(1);
  open(Room_kind::trap);
  const int timer = Main::game_timer;
  // Leaving and coming back must not lift the pause that the panel holds: the timer has to stand
  // still through all 50 ticks after the return.
  game().activate(false);
  tick(5);
  game().activate(true);
  tick(50);
  EXPECT_EQ(Main::game_timer, timer);
  EXPECT_TRUE(panel_is_open());
}

// However a room came to go, the controls that were drawn for it act on nothing.
TEST_F(Area_panel, a_room_that_has_gone_under_the_panel_is_not_acted_on) {
  open(Room_kind::trap);
  // Changes the room directly, so the panel still shows the trap's row and its arrows can be
  // clicked.
  Build_room_click::build_room(Room_kind::rubble, room);
  // The force is read and the sounds are emptied after the room has gone, so that what the
  // rebuilding did is not taken for the arrow's doing.
  const int force = Dungeon::dungeon_force;
  sounds();
  click_arrow(1, +1);
  EXPECT_EQ(sounds(), Strings{});
  EXPECT_EQ(Dungeon::dungeon_force, force);
  // The stale click changes nothing in the world, but the panel is drawn again for what is there
  // now.
  EXPECT_TRUE(shows_text(Room::area_arr[Room_kind::rubble].namee));
  EXPECT_FALSE(shows("trap_1_d"));

  build(Room_kind::kennel, room);
  click("btn_cancel.png");
  open_at(room);
  click("doggy.png");
  // The same one panel deeper: the kennel goes while its dogs are shown. The button for a dog does
  // nothing, and leaving leads to an area panel headed by the rubble.
  Build_room_click::build_room(Room_kind::rubble, room);
  sounds();
  click("doggy_on1");
  EXPECT_EQ(sounds(), Strings{});
  click("btn_ok.png");
  EXPECT_TRUE(shows_text(Room::area_arr[Room_kind::rubble].namee));
}

// Full rows, in the narrowest screen and the widest texts.
TEST_F(Area_panel, fits_its_texts_on_every_screen_and_in_every_language) {
  struct Case {
    Size screen;
    std::string locale;
  };
  for (const auto& [screen, locale] : {Case{{800, 450}, "en"}, Case{{800, 450}, "zh-TW"},
                                       Case{{1280, 768}, "en"}, Case{{1280, 768}, "zh-TW"}}) {
    launch_game({.screen = screen, .locale = locale});
    int item = 1;
    for (int eq = 1; eq <= Equipment::eq_arr.count(); ++eq) {
      // Takes the longest name as the widest; among equals the first one stays.
      if (Equipment::eq_arr[eq].namee.size() > Equipment::eq_arr[item].namee.size()) item = eq;
    }
    own_item(item);
    for (const Room_kind kind : {Room_kind::double_monster_room, Room_kind::throne,
                                 Room_kind::double_flame_trap, Room_kind::trap_kennel, Room_kind::kennel_2,
                                 Room_kind::advanced_training, Room_kind::alchemy, Room_kind::fork_down}) {
      SCOPED_TRACE(fmt::format("{}x{} {}: room {}", screen.width, screen.height, locale, number_of(kind)));
      // A new game has its throne already, so that room is used where it stands and the others are
      // built.
      const Place place = kind == Room_kind::throne ? Dungeon::throne_place() : build(kind, room);
      for (int slot = 1; slot <= contents_at(place).monster_slots; ++slot) {
        db_monster& monster = station(add_monster(1, 9), place, slot);
        // Five digits on both sides make a long line of hit points, as level 10 below gives the
        // traps two digits.
        monster.hp = monster.max_hp = 99'999;
      }
      for (db_facility& trap : facilities_at(place)) set_trap_lv(contents_at(place).facility, trap, 10);
      for (int slot = 1; slot <= Doggy::kennel_size; ++slot) switch_dog(place, slot, true);
      // An item goes just into rooms that can hold one.
      if (Dungeon::room_at(place).setup_yn) place_item(item, place);
      open_at(place);
      EXPECT_EQ(spoilt_texts(), Strings{});
      const Rect board = area_of("big_board.jpg");
      // The board has to fit from its top edge to the bottom of the cancel button, even on a
      // screen 450 high.
      EXPECT_GE(board.y, 0);
      EXPECT_LE(area_of("btn_cancel.png").bottom(), screen.height);
      click("btn_cancel.png");
    }
  }
}

class Area_tutorials : public Area_panel {
 protected:
  void SetUp() override {
    // Launches with tutorials on, then reads those that the start brings up, so that a test begins
    // with none on the screen.
    launch_game({}, {});
    read_tutorials();
  }

  // Marks the tutorials from 1 to `step` as shown, which leaves the one after them as the next
  // due.
  static void shown_up_to(int step) {
    for (int tutorial = 1; tutorial <= step; ++tutorial) Main::new_event_arr[tutorial] = 1;
  }
};

TEST_F(Area_tutorials, the_throne_starts_its_tutorial_once_pointing_into_its_first_row) {
  // Number 6, the throne's, is due next; opening a trap room must not start it.
  shown_up_to(5);
  open(Room_kind::trap);
  EXPECT_FALSE(shows("tutorial"));
  click("btn_cancel.png");

  open_at(Dungeon::throne_place());
  ASSERT_TRUE(shows("tutorial"));
  EXPECT_EQ(Main::new_event_arr[6], 1);
  click("devilking.png");  // to the page with the arrow
  const Rect arrow = area_of("point_arrow.png");
  // The rows begin 65 below the corner and are 65 high, so an arrow at 80 lies within the first
  // one.
  const Point expected = board_corner() + Point{200, 80};
  EXPECT_EQ(arrow.x, expected.x);
  EXPECT_EQ(arrow.y, expected.y);
  read_tutorials();
  click("btn_cancel.png");

  // Number 6 is marked as shown by now, so a second opening starts nothing.
  open_at(Dungeon::throne_place());
  EXPECT_FALSE(shows("tutorial"));
}

TEST_F(Area_tutorials, only_a_plain_trap_room_and_a_plain_kennel_start_theirs) {
  struct Case {
    int shown_up_to;
    Room_kind kind;
    bool starts;
  };
  // A trap room starts number 17 once 16 are shown, and a kennel number 19 after 18. The double,
  // combined and second-level rooms must neither start them nor mark them.
  for (const auto [step, kind, starts] :
       {Case{16, Room_kind::double_trap, false}, Case{16, Room_kind::trap_kennel, false},
        Case{16, Room_kind::trap, true}, Case{18, Room_kind::kennel_2, false},
        Case{18, Room_kind::monster_kennel, false}, Case{18, Room_kind::kennel, true}}) {
    SCOPED_TRACE(number_of(kind));
    shown_up_to(step);
    // Set back for each case, since a case that starts the tutorial marks it as shown.
    Main::new_event_arr[step + 1] = 0;
    open(kind);
    EXPECT_EQ(shows("tutorial"), starts);
    EXPECT_EQ(Main::new_event_arr[step + 1], starts ? 1 : 0);
    // The tutorial is read before the panel under it is cancelled. The second call deals with
    // whatever comes up once the panel has closed, and does no harm when there is nothing.
    read_tutorials();
    click("btn_cancel.png");
    read_tutorials();
  }
}

TEST_F(Area_panel, starts_no_tutorial_while_they_are_off) {
  for (int tutorial = 1; tutorial <= 18; ++tutorial) Main::new_event_arr[tutorial] = 1;
  // Leaves the tutorials of the throne, the trap and the kennel all unshown, so that the setting
  // alone can hold them back. The sum at the end shows that none was marked as shown either.
  Main::new_event_arr[6] = Main::new_event_arr[17] = Main::new_event_arr[19] = 0;
  for (const Room_kind kind : {Room_kind::trap, Room_kind::kennel}) {
    open(kind);
    EXPECT_FALSE(shows("tutorial"));
    click("btn_cancel.png");
  }
  open_at(Dungeon::throne_place());
  EXPECT_FALSE(shows("tutorial"));
  EXPECT_EQ(Main::new_event_arr[6] + Main::new_event_arr[17] + Main::new_event_arr[19], 0);
}

}  // namespace
}  // namespace tarnwick
