/*
 * Checks which ways out an adventurer is offered in each mode, and how gained satisfaction turns
 * it homeward. The fixture admits one adventurer at the entrance, and the tests edit its position,
 * memory or surrounding cells directly before reading the choices back through judge_dir. Nothing
 * walks by itself, so position, route and known places have to be moved together.
 */
#include "support/fresh_game.hpp"
#include "world/adv.hpp"

namespace tarnwick {
namespace {

using enum Direction;
using Ways = List<Direction>;

class Choices : public Fresh_game {
 protected:
  Ways ways(Dir_mode mode) const { return Adv::judge_dir(adv, mode); }

  void walk_to(Place place) {
    move_to(adv, place);
    adv.push_route(place);
    adv.know_yn_arr.mark(place);
  }

  // Initialised right after the base class is constructed, so the game must already be ready for
  // an arrival by then.
  db_adventurer& adv = Adv::get_adv_data(Adv_kind::entrance, Dungeon::entrance);
};

TEST_F(Choices, OnlyTheSatisfiedExploreTheirWayOut) {
  EXPECT_EQ(ways(Dir_mode::explore), Ways{down});
  EXPECT_EQ(ways(Dir_mode::retrace), Ways{up_stair});
  adv.target_type = Adv_target::lost;
  EXPECT_EQ(ways(Dir_mode::explore), (Ways{down, up_stair}));
}

TEST_F(Choices, ExploringAvoidsWhatIsKnownUntilItIsForgotten) {
  walk_to({1, 5, 2});
  walk_to({1, 5, 1});
  EXPECT_EQ(ways(Dir_mode::explore), Ways{down_stair});
  EXPECT_EQ(ways(Dir_mode::retrace), Ways{down});

  Adv::make_adv_know(adv, 2, 2);
  EXPECT_EQ(ways(Dir_mode::explore), Ways{down_stair});
  Adv::make_adv_know(adv, 1, 1);
  // With one floor in play the stair down is gone, and the visited cell below, {1, 5, 2}, is
  // offered again.
  Dungeon::max_floor = 1;
  EXPECT_EQ(ways(Dir_mode::explore), Ways{down});
}

TEST_F(Choices, WallsWaterWorksAndGuardsBarTheWay) {
  constexpr Place here{2, 3, 2};
  walk_to(here);
  const auto cell = [&](Direction way) -> db_dungeon& { return Dungeon::cell(here.toward(way)); };
  cell(up).build_stat = Build_stat::ordered;
  // The way none leads back to the same cell. Shutting its own right side does not take right
  // away.
  cell(none).open_dir_yn_arr[right] = false;
  EXPECT_EQ(ways(Dir_mode::afraid), (Ways{up, left, down, right, stay}));

  cell(up).build_stat = Build_stat::reserved;
  cell(left).set_room(Room_kind::corridor_along);
  cell(down).set_terrain(Terrain::water);
  // Up, left and down are barred by the cells they lead to; this mark in the adventurer's own cell
  // takes right away.
  cell(none).have_monster_yn_arr[2] = true;
  EXPECT_EQ(ways(Dir_mode::afraid), Ways{stay});
}

TEST_F(Choices, SatisfactionStopsAtItsTargetAndTurnsItHomeward) {
  adv.pro = 2;
  adv.sati_point = 80;
  Adv::get_sati(adv, Sati_kind::creature_killed, 12);
  Adv::get_sati(adv, Sati_kind::trap_disarmed);
  Adv::get_sati(adv, Sati_kind::new_floor);
  EXPECT_EQ(adv.sati, 74);
  EXPECT_EQ(adv.target_type, Adv_target::exploring);

  // A second such kill would carry 74 to the target or past it, so the sum stops at 80.
  Adv::get_sati(adv, Sati_kind::creature_killed, 12);
  EXPECT_EQ(adv.sati, 80);
  EXPECT_EQ(adv.target_type, Adv_target::retracing);

  adv.target_type = Adv_target::lost;
  Adv::get_sati(adv, Sati_kind::dog_killed);
  EXPECT_EQ(adv.target_type, Adv_target::lost);
}

}  // namespace
}  // namespace tarnwick
