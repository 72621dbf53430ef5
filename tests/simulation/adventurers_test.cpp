/*
 * Moves the game on in small steps and checks how adventurers explore, turn back, leave and die.
 * The fixture's helpers put one into a chosen state, run or run_until lets time pass, and the
 * tests compare places, counters and the exact time taken. References to adventurers are not read
 * again once their owners have gone.
 */
#include <limits>

#include "catalogue/equipment.hpp"
#include "support/running_game.hpp"

namespace tarnwick {
namespace {

class Adventurers : public Running_game {
 protected:
  // Digs `length` areas from `start`, apart from the rest of the dungeon, and puts an explorer at one end.
  static db_adventurer& in_tunnel(Direction way, int length) {
    Place place = start;
    db_adventurer& adv = add_adventurer(place);
    // A goal out of reach, so that the explorer does not turn for home as satisfied in the middle
    // of a test.
    adv.sati_point = 100;
    // Each round digs the current area and then steps on, so a length of 3 downward from y 5 digs
    // y 5, 6 and 7.
    for (int dug = 0; dug < length; ++dug) place = build(Room_kind::open_floor, place).toward(way);
    return adv;
  }

  // Takes the item out of the adventurers' stock as well, so that a test can see it come back.
  static void give_item(db_adventurer& adv, int eq) {
    Equipment::eq_stat_arr[eq].adv_stock_yn = false;
    adv.eq = eq;
  }

  // The stat timer is left alone, so the first moment of dying, the one that pays, is still to
  // come.
  static db_adventurer& struck_down() {
    db_adventurer& adv = add_adventurer(hall);
    adv.hp = 0;
    adv.stat = Adv_stat::dying;
    return adv;
  }

  void run_until_all_have_gone() {
    run_until([] { return Adv::adv_arr.empty(); });
  }

  static constexpr Place start{1, 7, 5};
};

TEST_F(Adventurers, explore_a_dead_end_retrace_it_and_then_start_afresh) {
  const db_adventurer& adv = in_tunnel(Direction::down, 3);
  // 37 until it counts as being in the next area and 34 more to the middle make 71, the time for
  // one area used below.
  EXPECT_EQ(run_until([&] { return adv.at_y == 6; }), 1 + 36);
  EXPECT_EQ(run_until([&] { return adv.dist == 0; }), 34);
  run(71);
  EXPECT_EQ(adv.route_length(), 3);

  run(2 * 71);
  EXPECT_EQ(place_of(adv), start);
  EXPECT_EQ(adv.route_length(), 1);

  run(1);
  EXPECT_EQ(adv.now_dir, Direction::down);
  // The far end has been forgotten, so the explorer sets out downward again as if it were new.
  EXPECT_FALSE(adv.know_yn_arr.knows({1, 7, 7}));
}

TEST_F(Adventurers, turn_back_at_a_door_that_has_been_walled_up) {
  Main::run_speed = 2;
  const db_adventurer& adv = in_tunnel(Direction::right, 2);
  run(5);
  // Walls up the area that the adventurer is already walking toward, the only way on from the
  // start.
  build(Room_kind::stone_block, {1, 8, 5});
  EXPECT_EQ(run_until([&] { return adv.dir_back_yn; }), 17);
  EXPECT_EQ(adv.now_dir, Direction::left);
  run_until([&] { return adv.now_dir == Direction::stay; });
  EXPECT_EQ(place_of(adv), start);
}

TEST_F(Adventurers, satisfied_by_a_new_floor_go_home_the_way_they_came_and_spread_the_word) {
  db_adventurer& adv = Adv::get_adv_data(Adv_kind::entrance, Dungeon::entrance, true);
  // Rules out the sudden flight at a centre, so that it has to walk the whole way back.
  adv.escape_yn = false;
  // Two points short of the goal, which the arrival on a new floor makes up.
  adv.sati = 30;
  adv.sati_point = 32;
  Adv::trace_idd = adv.idd;
  run_until([&] { return adv.at_floor == 2; });
  EXPECT_EQ(adv.target_type, Adv_target::retracing);
  const int route = adv.route_length();

  run(1);
  EXPECT_EQ(adv.at_floor, 1);
  // Going back takes the last place off the route.
  EXPECT_EQ(adv.route_length(), route - 1);

  run_until_all_have_gone();
  EXPECT_EQ(Main::adv_escape, 1);
  EXPECT_EQ(Dungeon::dungeon_reputation, 5);
  // The traced adventurer has left, so the trace is cleared with it.
  EXPECT_EQ(Adv::trace_idd, 0);
}

TEST_F(Adventurers, satisfied_and_cut_off_from_their_route_make_for_the_stairs) {
  for (int trial = 0; trial < 10; ++trial) {
    db_adventurer& adv = add_adventurer({2, 5, 1});
    adv.sati = adv.sati_point;
    adv.target_type = Adv_target::retracing;
    adv.clear_route();
    adv.push_route({2, 6, 1});  // undug
    adv.push_route({2, 5, 1});
  }
  run(1);
  for (const db_adventurer& adv : Adv::adv_arr) {
    EXPECT_EQ(adv.at_floor, 1);
    EXPECT_EQ(adv.target_type, Adv_target::lost);
  }
}

TEST_F(Adventurers, who_walk_out_unsatisfied_bring_no_fame_but_the_teleported_do) {
  db_adventurer& bored = Adv::get_adv_data(Adv_kind::entrance, Dungeon::entrance, true);
  bored.sati = 7;
  // Closes the way into the dungeon, so that it walks out on the next step, still unsatisfied.
  build(Room_kind::stone_block, {1, 1, 2});
  run(1);
  EXPECT_EQ(Main::adv_escape, 1);
  EXPECT_EQ(Dungeon::dungeon_reputation, 0);

  db_adventurer& teleported = arriving_at(hall);
  teleported.sati = 14;
  teleported.stat = Adv_stat::leaving;
  EXPECT_EQ(run_until([] { return Main::adv_escape == 2; }), 24);
  EXPECT_EQ(Dungeon::dungeon_reputation, 2);
}

TEST_F(Adventurers, flee_three_times_in_ten_at_a_centre_if_they_are_the_sort_and_satisfied) {
  constexpr int crowd = 900;
  for (int one = 0; one < crowd; ++one) {
    db_adventurer& adv = arriving_at(hall);
    // The two remainders split the crowd in thirds: one is not the sort to flee, one is not
    // satisfied, and only the third with remainder 2 is both.
    adv.escape_yn = one % 3 != 0;
    adv.sati = one % 3 != 1 ? adv.sati_point : 0;
  }
  run(30);
  // 300 can flee, so 90 are expected. The standard deviation is about 8, and a margin of 25 is
  // roughly three of them.
  EXPECT_NEAR(Main::adv_escape, 0.3 * crowd / 3, 25);
}

TEST_F(Adventurers, drop_their_goods_at_once_and_are_counted_a_second_later) {
  db_adventurer& adv = struck_down();
  adv.star = 3;
  adv.lv = 10;
  adv.bone = 100;
  adv.sati = 150;
  give_item(adv, 7);
  Adv::adv_resource_multi = 10;
  // One below the largest int, so that the bones dropped here would overflow the counter if it did
  // not stop at the end.
  Main::bone_collect = std::numeric_limits<int>::max() - 1;

  run(1);
  EXPECT_EQ(gained(Resource::bone), 429);
  EXPECT_EQ(gained(Resource::soul), 215);
  EXPECT_EQ(gained(Resource::resentment), 64);
  EXPECT_EQ(Main::bone_collect, std::numeric_limits<int>::max());
  EXPECT_TRUE(Equipment::eq_stat_arr[7].have_yn);
  EXPECT_EQ(adv.eq, 0);

  // With the single step above this makes 24, as long as the teleported adventurer takes to leave.
  EXPECT_EQ(run_until([] { return Main::adv_kills == 1; }), 23);
}

// Only the first moment of dying pays: one already on its way when it is found leaves nothing, and its item
// goes back to the adventurers at its removal, as does the item of one who dies with the core gone.
TEST_F(Adventurers, leave_nothing_once_already_dying_or_without_a_core) {
  db_adventurer& dying = struck_down();
  // Puts it past the first moment of dying.
  dying.stat_timer = 5;
  give_item(dying, 7);
  run_until_all_have_gone();

  Dungeon::receive_yn = false;
  give_item(struck_down(), 8);
  run_until_all_have_gone();

  EXPECT_EQ(gained(Resource::bone), 0);
  EXPECT_TRUE(Equipment::eq_stat_arr[7].adv_stock_yn);
  EXPECT_TRUE(Equipment::eq_stat_arr[8].adv_stock_yn);
}

}  // namespace
}  // namespace tarnwick
