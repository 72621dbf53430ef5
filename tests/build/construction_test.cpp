/*
 * Puts rooms, stairs and collapses into a running game and checks what is left of the room that
 * stood there before. The tests use build for a room that stands when the call returns and
 * place_order for one that is only pending, because the core's rule and a collapse treat the two
 * differently. Results are read from the dungeon's cells, from shared counters and from heard,
 * which records what the screen was told. Where a starting value matters, a test takes it first or
 * sets it by hand.
 */
#include "build/construction.hpp"

#include "build/placement.hpp"
#include "catalogue/equipment.hpp"
#include "shell/arithmetic.hpp"
#include "support/running_game.hpp"
#include "world/items.hpp"

namespace tarnwick {
namespace {

using Construction = Running_game;
using enum Room_kind;

Room_kind kind_at(Place place) {
  return Dungeon::cell(place).area_sort;
}

int rubble_on(int floor) {
  int count = 0;
  Dungeon::for_each_place(floor, [&](Place place) { count += kind_at(place) == rubble ? 1 : 0; });
  return count;
}

TEST_F(Construction, every_room_goes_without_a_trace_when_the_next_is_built_over_it) {
  build(flame_trap, hall);
  // Taken with a flame trap in the hall and compared at the end with the same trap in the same
  // place, so a difference can only come from something that a room in between left behind.
  const int force = Dungeon::dungeon_force;
  for (int number = 1; number <= room_kind_count; ++number) {
    const Room_kind kind{number};
    // The dungeon already has its throne and core elsewhere and allows one of each.
    if (kind == throne || kind == core) continue;
    build(kind, hall);
    ASSERT_TRUE(books_balance()) << "after room " << number;
  }
  build(flame_trap, hall);
  EXPECT_EQ(Dungeon::dungeon_force, force);
}

TEST_F(Construction, clearing_sends_monsters_to_the_reserve_and_the_item_into_store) {
  build(double_monster_room, hall);
  station(add_monster(), hall, 2);
  station(add_monster(), hall, 1);
  place_item(1, hall);
  // Changed by hand, so that the match with a fresh cell's exits below shows that clearing resets
  // them.
  Dungeon::cell(hall).open_dir_yn_arr = {};

  // The new room could hold a monster as well, but nobody is carried over: both go to the reserve.
  build(monster_room, hall);

  for (const db_monster& monster : Monster::monster_arr) EXPECT_FALSE(monster.placed());
  EXPECT_TRUE(Equipment::eq_stat_arr[1].have_yn);
  EXPECT_EQ(Dungeon::cell(hall).eq, 0);
  EXPECT_EQ(Dungeon::cell(hall).open_dir_yn_arr, db_dungeon{}.open_dir_yn_arr);
}

TEST_F(Construction, stairs_come_and_go_with_their_other_ends_and_open_a_new_floor) {
  const int built = Main::room_build_num;
  build(stairs_both, hall);
  EXPECT_EQ(kind_at({1, 4, 2}), stairs_down);
  EXPECT_EQ(kind_at({3, 4, 2}), stairs_up);
  EXPECT_EQ(Dungeon::max_floor, 3);
  // Indices 0 to 4: floors count from 1, so these are the three open floors and one more beneath
  // the deepest, where stairs can already be reserved.
  EXPECT_EQ(Dungeon::dungeon_arr.size(), 5);
  EXPECT_EQ(heard.floor_refreshes, 1);
  EXPECT_EQ(Main::room_build_num, built + 3);

  heard.map_refreshes = 0;
  // Filling in the lowest end takes the whole chain along: the hall loses its stairs, and so does
  // floor 1 above it.
  build(stone_block, {3, 4, 2});
  EXPECT_EQ(kind_at(hall), open_floor);
  EXPECT_EQ(kind_at({1, 4, 2}), open_floor);
  EXPECT_EQ(Main::room_build_num, built + 1);
  EXPECT_GT(heard.map_refreshes, 0) << "the shown floor has lost its stairs";
}

TEST_F(Construction, a_core_rebuilt_in_place_allows_no_second_one) {
  // Set to false first, so that only the build can have made it true.
  Dungeon::receive_yn = false;
  build(core, Dungeon::core_place());
  EXPECT_TRUE(Dungeon::receive_yn);
  EXPECT_EQ(Room::get_room_num(core), 0);

  build(open_floor, Dungeon::core_place());
  EXPECT_FALSE(Dungeon::receive_yn);
  EXPECT_EQ(Room::get_room_num(core), 1);
}

TEST_F(Construction, the_core_goes_with_its_throne_only_if_it_stands) {
  const Place old_core = Dungeon::core_place();
  const int built = Main::room_build_num;
  build(throne, Dungeon::throne_place());
  EXPECT_EQ(kind_at(old_core), open_floor);
  EXPECT_TRUE(Dungeon::receive_yn);
  EXPECT_EQ(Main::room_build_num, built);

  // A pending order leaves the ground as it is, so the throne has no standing core to take along.
  // The count must hold, and the order goes on using up the one core allowed.
  place_order(core, old_core);
  build(open_floor, Dungeon::throne_place());
  EXPECT_EQ(Main::room_build_num, built);
  EXPECT_EQ(Room::get_room_num(core), 0);
}

TEST_F(Construction, a_collapse_kills_and_is_announced_with_the_room_that_stood) {
  // With orders all over both floors, only the hall is left to fall.
  Dungeon::for_each_place(1, [](Place place) { place_order(open_floor, place); });
  Dungeon::for_each_place(2, [](Place place) {
    if (place != hall) place_order(open_floor, place);
  });
  build(herb, hall);
  const db_adventurer& adv = add_adventurer(hall);

  // Repeated because an event may pick the other floor. Once the hall is rubble, further events
  // must add neither rubble nor a second hint.
  for (int event = 0; event < 20; ++event) Build_room_click::collapse_event(Collapse::large);

  EXPECT_EQ(rubble_on(1) + rubble_on(2), 1) << "the entrance, orders and reservations are spared";
  EXPECT_EQ(adv.stat, Adv_stat::dying);
  ASSERT_EQ(heard.hints.size(), 1);
  // The hint carries the room from before the fall, since the cell itself is rubble by now.
  EXPECT_EQ(heard.hints[0].target, number_of(herb));
  EXPECT_EQ(heard.hints[0].place, hall);
}

// Whoever a collapse catches dies, with its drops, and is never counted as escaped: also one that was
// vanishing, or one satisfied enough to flee at that very centre.
TEST_F(Construction, those_caught_in_a_collapse_die_with_their_drops_and_none_escapes) {
  build(herb, hall);
  for (int floor = 1; floor <= 2; ++floor) {
    Dungeon::for_each_place(floor, [](Place place) {
      if (place != hall) place_order(open_floor, place);
    });
  }
  constexpr int crowd = 20;
  constexpr int first_item = 2;  // the player owns the first
  for (int one = 0; one < crowd; ++one) {
    db_adventurer& adv = add_adventurer(hall);
    adv.escape_yn = true;
    adv.sati = adv.sati_point;
    // Half of the crowd is already vanishing, with half a second to go. The others are satisfied
    // enough to flee.
    if (one % 2 == 0) {
      adv.stat = Adv_stat::leaving;
      adv.stat_timer = Main::fps_num / 2;
    }
    adv.eq = first_item + one;
    // The item is out with its bearer. At the end it must belong to the player and not be back in
    // the adventurers' stock.
    Equipment::eq_stat_arr[adv.eq].adv_stock_yn = false;
  }
  const int bone = gained(Resource::bone);

  // Only the hall can fall, once the event picks its floor.
  for (int event = 0; event < 50 && kind_at(hall) != rubble; ++event)
    Build_room_click::collapse_event(Collapse::small);
  ASSERT_EQ(kind_at(hall), rubble);
  run_until([] { return Adv::adv_arr.empty(); });

  EXPECT_EQ(Main::adv_kills, crowd);
  EXPECT_EQ(Main::adv_escape, 0);
  EXPECT_GT(gained(Resource::bone), bone);
  for (int eq = first_item; eq < first_item + crowd; ++eq) {
    EXPECT_TRUE(Equipment::eq_stat_arr[eq].have_yn) << "item " << eq;
    EXPECT_FALSE(Equipment::eq_stat_arr[eq].adv_stock_yn) << "item " << eq;
  }
}

TEST_F(Construction, a_large_collapse_takes_about_half_of_the_neighbours) {
  constexpr int trials = 200;
  int fallen = 0;
  for (int trial = 0; trial < trials; ++trial) {
    // Building open floor everywhere but the entrance clears the last trial's rubble, so each
    // trial starts alike.
    for (const int floor : {1, 2}) {
      Dungeon::for_each_place(floor, [](Place place) {
        if (place != Dungeon::entrance) build(open_floor, place);
      });
    }
    Build_room_click::collapse_event(Collapse::large);
    // One is taken off for the centre, which leaves the neighbours that fell.
    fallen += rubble_on(1) + rubble_on(2) - 1;
  }
  // On 8 by 8 areas, one has on average 3.5 neighbours at its sides and 3.06 at its corners.
  EXPECT_NEAR(static_cast<double>(fallen) / trials, 3.5 * 0.6 + 3.06 * 0.4, 0.35);
}

}  // namespace
}  // namespace tarnwick
