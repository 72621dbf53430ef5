/*
 * Follows one worker from the core to a site and back, through the states of work_stat. Tests
 * place orders, change the dungeon under the worker's feet and run until a state is reached, then
 * check where the worker stands. Many of them stop at an exact point of the walk, where dist is 0
 * at the centre of an area, since a change of plan is handled differently there and on the way.
 */
#include "build/placement.hpp"
#include "build/work_orders.hpp"
#include "support/running_game.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

class Workers : public Running_game {
 protected:
  void run_until_it_is(Work_stat stat) {
    run_until([&] { return worker.work_stat == stat; });
  }

  db_work_devil& worker = Work_devil::work_devil_arr[1];
};

TEST_F(Workers, walk_to_the_site_build_a_hundred_blocks_and_go_home) {
  const Place site{2, 2, 5};  // undug, beside the core
  place_order(Room_kind::herb, site);

  // One tick to reach the centre, a pause of two, 34 to walk across, and one to find the route done.
  EXPECT_EQ(run_until([&] { return worker.work_stat == Work_stat::building; }), 38);
  // A block takes 23 / 2 passes, rounded up to 12; the spare tick is not carried into the next
  // block. Both values are set on arrival, so that the walk above keeps its count.
  Work_devil::build_time = 23;
  Main::run_speed = 2;
  EXPECT_EQ(run_until([&] { return Dungeon::cell(site).area_sort == Room_kind::herb; }), 100 * 12);

  run_until_it_is(Work_stat::idle);
  EXPECT_EQ(place_of(worker), Dungeon::core_place());
}

TEST_F(Workers, serve_the_oldest_order_that_they_can_reach_also_on_another_floor) {
  // The oldest order, but out of reach. The third is in reach but newer, so the second one on
  // floor 1 is served.
  place_order(Room_kind::trap, {2, 8, 8});
  place_order(Room_kind::trap, {1, 6, 2});
  place_order(Room_kind::trap, hall);
  run_until_it_is(Work_stat::building);
  EXPECT_EQ(place_of(worker), (Place{1, 6, 2}));
}

TEST_F(Workers, go_round_a_new_wall_and_give_up_when_there_is_no_way) {
  place_order(Room_kind::trap, {1, 3, 3});
  run_until([&] { return place_of(worker) == Place{2, 1, 3} && worker.dist == 0; });
  // Two more passes let the worker choose a direction, which the next line needs to put the wall
  // right in front.
  run(2);
  build(Room_kind::stone_block, place_of(worker).toward(worker.now_dir));
  run_until_it_is(Work_stat::blocked);
  EXPECT_EQ(place_of(worker), (Place{2, 1, 3}));
  run_until_it_is(Work_stat::to_site);

  // Cuts the way between the floors. The worker gives the order up but leaves it in the list, free
  // to be taken again.
  build(Room_kind::open_floor, {1, 5, 1});
  run_until_it_is(Work_stat::to_core);
  EXPECT_EQ(place_of(worker), (Place{2, 5, 1}));
  EXPECT_FALSE(Build_click::work_order_arr[1].work_yn);

  // Opens a new way, after which the same order is served without being placed anew.
  build(Room_kind::stairs_up, hall);
  run_until_it_is(Work_stat::building);
}

TEST_F(Workers, stay_in_their_area_when_called_from_the_far_end_of_a_fast_pace) {
  Main::run_speed = 2;
  run_until([&] { return worker.dist == 54; });
  Main::run_speed = 1;
  const Place site = place_of(worker);
  place_order(Room_kind::trap, site);
  // At normal speed 54 takes 18 passes of 3 back to the centre, and one more pass starts the
  // building.
  run(54 / 3 + 1);
  EXPECT_EQ(worker.work_stat, Work_stat::building);
  EXPECT_EQ(place_of(worker), site);
}

TEST_F(Workers, drop_their_way_home_for_an_order_under_their_feet) {
  Work_devil::build_time = 1;
  place_order(Room_kind::trap, hall);
  run_until([&] { return worker.work_stat == Work_stat::to_core && worker.at_x == 3 && worker.dist == 0; });
  const Place site = place_of(worker);
  place_order(Room_kind::herb, site);
  run_until_it_is(Work_stat::building);
  EXPECT_EQ(place_of(worker), site);

  run_until_it_is(Work_stat::idle);
  EXPECT_EQ(place_of(worker), Dungeon::core_place()) << "no move of the next walk is skipped";
}

TEST_F(Workers, return_to_their_centre_before_they_leave_for_a_new_core) {
  build(Room_kind::open_floor, Dungeon::core_place());
  run(5);  // out toward the edge of the grid
  build(Room_kind::core, hall);
  run_until_it_is(Work_stat::idle);
  EXPECT_EQ(place_of(worker), hall);
}

}  // namespace
}  // namespace tarnwick
