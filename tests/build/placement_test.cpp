/*
 * Checks orders from the moment they are placed until they are cancelled or finished. place_order
 * answers with a list of refusals, and an empty list means that the order was taken, its price
 * paid and its place marked. cancel_order undoes all of that, including the reservations that
 * stairs make on other floors and the use of the only throne or core. The tests act on the hall
 * and the places around it, and run the clock only where a worker has to do something.
 */
#include "build/placement.hpp"

#include "build/room_defaults.hpp"
#include "build/work_orders.hpp"
#include "catalogue/facility.hpp"
#include "support/running_game.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

using Placement = Running_game;
using enum Room_kind;

// Writes the cell directly, so that ground which no order could produce can be set up without a
// price or a reservation.
void set_ground(Place place, Terrain terrain, Room_kind kind) {
  Dungeon::cell(place).set_terrain(terrain);
  Dungeon::cell(place).set_room(kind);
}

Build_stat stat_at(Place place) {
  return Dungeon::cell(place).build_stat;
}

TEST_F(Placement, refuses_each_bad_order_with_its_hints_and_changes_nothing) {
  set_ground({1, 7, 1}, Terrain::hard_stone, hard_stone_block);
  set_ground({2, 7, 2}, Terrain::water, open_floor);
  set_ground({1, 7, 3}, Terrain::hard_stone, open_floor);
  set_ground({2, 7, 4}, Terrain::stone, stone_block);
  build(herb, {1, 7, 5});
  build(ember_shrine, {2, 7, 6});
  place_order(open_floor, {1, 7, 7});
  place_order(open_floor, {2, 7, 8});
  // Makes the hall's floor the deepest allowed, which the deepest_floor case needs.
  Dungeon::limit_floor = 2;

  // Each case gives the whole list of refusals in order, so an extra hint fails as much as a
  // missing one. The throne on the entrance breaks two rules and expects both.
  const struct {
    Room_kind kind;
    Place place;
    Refusals refusals;
  } cases[] = {
      {trap, {1, 7, 7}, {Refusal::already_ordered}},
      {throne, Dungeon::entrance, {Refusal::entrance, Refusal::only_one_in_dungeon}},
      {core, {2, 2, 4}, {Refusal::only_one_in_dungeon}},
      {ember_shrine, hall, {Refusal::only_one_on_floor}},
      {trap, {1, 7, 1}, {Refusal::hard_stone}},
      {trap, {2, 7, 2}, {Refusal::water}},
      {farm, {2, 7, 4}, {Refusal::needs_soil}},
      {stairs_both, {1, 7, 2}, {Refusal::second_exit}},
      {stairs_up, {2, 7, 1}, {Refusal::bad_ground_above}},
      {stairs_up, {2, 7, 5}, {Refusal::room_above}},
      {stairs_up, {2, 7, 7}, {Refusal::order_above}},
      {stairs_both, hall, {Refusal::deepest_floor}},
      {stairs_down, {1, 7, 3}, {Refusal::stairs_in_hard_stone}},
      {stairs_down, {1, 7, 2}, {Refusal::bad_ground_below}},
      {stairs_down, {1, 7, 6}, {Refusal::room_below}},
      {stairs_down, {1, 7, 8}, {Refusal::order_below}},
  };
  for (const auto& [kind, place, refusals] : cases) {
    EXPECT_EQ(place_order(kind, place), refusals) << "hint " << static_cast<int>(refusals.front());
  }
  EXPECT_EQ(gained(Resource::bone), 0);
  // Just the two open-floor orders from the setup remain, and those cost no bone.
  EXPECT_EQ(Build_click::work_order_arr.count(), 2);

  set_resources(299);
  EXPECT_EQ(place_order(trap, {2, 7, 2}), Refusals{Refusal::too_dear}) << "the price comes before the ground";
}

TEST_F(Placement, cancelling_refunds_a_half_built_room_and_sends_its_worker_home) {
  ASSERT_EQ(place_order(alchemy, hall), Refusals{});
  EXPECT_EQ(gained(Resource::bone), -2000);
  EXPECT_EQ(gained(Resource::resentment), -300);
  // Stops in the middle of the work: the price comes back whole however far the room has got, and
  // the progress is wiped.
  run_until([] { return Dungeon::cell(hall).build_counter_b == 60; });

  EXPECT_TRUE(cancel_order(hall));

  EXPECT_EQ(gained(Resource::bone), 0);
  EXPECT_EQ(gained(Resource::resentment), 0);
  EXPECT_EQ(Dungeon::cell(hall).build_counter_b, 0);
  run_until([] { return Work_devil::work_devil_arr[1].work_stat == Work_stat::idle; });
  EXPECT_EQ(place_of(Work_devil::work_devil_arr[1]), Dungeon::core_place());
}

TEST_F(Placement, stairs_reserve_their_old_and_new_ends_even_below_the_deepest_floor) {
  // The old stairs lead to floor 1 and the new ones to floor 3, so both ends are held until the
  // order is finished or cancelled.
  place_order(stairs_down, {2, 5, 1});  // over the stairs up
  EXPECT_EQ(stat_at({1, 5, 1}), Build_stat::reserved);
  EXPECT_EQ(stat_at({3, 5, 1}), Build_stat::reserved);
  // A reserved end is no order of its own. It goes only with the order that made it.
  EXPECT_FALSE(cancel_order({1, 5, 1}));

  // Opens floor 3 while one of its places is reserved, and the reservation must survive that.
  build(stairs_down, hall);
  EXPECT_EQ(place_order(trap, {3, 5, 1}), Refusals{Refusal::already_ordered});

  cancel_order({2, 5, 1});
  EXPECT_EQ(stat_at({1, 5, 1}), Build_stat::none);
  EXPECT_EQ(stat_at({3, 5, 1}), Build_stat::none);
}

TEST_F(Placement, a_cancelled_throne_or_core_can_be_ordered_again) {
  build(open_floor, Dungeon::throne_place());
  place_order(throne, hall);
  // A pending throne counts as the only one, just as a standing one does.
  EXPECT_EQ(place_order(throne, {2, 3, 1}), Refusals{Refusal::only_one_in_dungeon});
  cancel_order(hall);
  EXPECT_EQ(place_order(throne, {2, 3, 1}), Refusals{});
  cancel_order({2, 3, 1});

  build(throne, hall);
  // This place touches the throne's only at a corner, which does not count as beside it. The two
  // places tried next share a side with it.
  EXPECT_EQ(place_order(core, {2, 3, 1}), Refusals{Refusal::not_beside_throne});
  EXPECT_EQ(place_order(core, {2, 3, 2}), Refusals{});
  cancel_order({2, 3, 2});
  EXPECT_EQ(place_order(core, {2, 4, 1}), Refusals{});
}

TEST_F(Placement, order_numbers_wrap_round_past_those_still_pending) {
  Build_click::job_no = 1;
  place_order(trap, hall);  // number 2, still pending when the numbers start again
  // The next three orders get 100,000, then 1 after the wrap, then 3, because 2 is still held by
  // the order in the hall.
  Build_click::job_no = Build_click::highest_job_no - 1;
  place_order(trap, {2, 3, 1});
  place_order(trap, {2, 3, 2});
  place_order(trap, {2, 4, 1});
  EXPECT_EQ(Build_click::work_order_arr[2].no, 100'000);
  EXPECT_EQ(Build_click::work_order_arr[3].no, 1);
  EXPECT_EQ(Build_click::work_order_arr[4].no, 3);
}

TEST_F(Placement, defaults_keep_their_bounds_and_count_when_the_room_is_finished) {
  place_order(trap_kennel, hall);
  EXPECT_FALSE(step_default(Room_default::trap_lv, -1));
  // Each loop steps until the setting refuses to go higher, at level 10 and at 5 dogs.
  while (step_default(Room_default::trap_lv, 1)) {
  }
  while (step_default(Room_default::doggy_num, 1)) {
  }
  // The last step adds 5 and ends at 6, so the two before it stopped at 1. Defence gets what
  // attack gives up: 20 - 6 = 14.
  for (const int points : {-5, -5, 5}) shift_default_attack(Dog_kind::first, points);

  // The room was ordered before the defaults changed, yet it gets the new ones, since they are
  // read when it is finished.
  run_until([] { return Build_click::work_order_arr.empty(); });

  EXPECT_EQ(Trap::trap_arr.last().lv, 10);
  EXPECT_EQ(default_of(Room_default::doggy_num), 5);
  EXPECT_EQ(Doggy::doggy_arr.last().atk, 6);
  EXPECT_EQ(Doggy::doggy_arr.last().def, 14);
}

}  // namespace
}  // namespace tarnwick
