/*
 * Checks the dungeon as it is first laid out and as a further floor is rolled. The first test
 * makes every roll water, so whatever stands dry must have been placed on purpose; the second
 * makes a floor large enough to compare terrain counts with their shares.
 */
#include <map>

#include "support/fresh_game.hpp"
#include "world/adv.hpp"
#include "world/facilities.hpp"

namespace tarnwick {
namespace {

using Generation = Fresh_game;

TEST_F(Generation, TheStartingRoomsStandOnSoilWhateverIsRolled) {
  start_new_game(
      {.setting_terrain_1 = 0, .setting_terrain_2 = 0, .setting_terrain_3 = 0, .setting_terrain_4 = 100});

  // Room kinds row by row; 0 is left under water.
  constexpr int expected[2][5][6]{
      {{39, 0, 0, 0, 40}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
      {{1, 1, 1, 1, 39}, {1, 4, 1, 1, 1}, {6, 4, 1, 1, 1}, {62}, {63}},
  };
  // Floors, rows and columns count from 1 and the table from 0. Short rows such as {62} are filled
  // up with 0, which stands for a flooded cell whatever its room kind.
  for (int floor : {1, 2}) {
    Dungeon::for_each_place(floor, [&](Place place) {
      const db_dungeon& cell = Dungeon::cell(place);
      const int kind = cell.terrain_walk_yn ? static_cast<int>(cell.area_sort) : 0;
      EXPECT_EQ(kind, expected[floor - 1][place.y - 1][place.x - 1])
          << floor << ':' << place.x << ',' << place.y;
    });
  }
  EXPECT_EQ(Dungeon::cell({0, 1, 1}).area_sort, Room_kind::stairs_down);
  EXPECT_TRUE(Dungeon::cell({0, 6, 5}).terrain_walk_yn);
  EXPECT_EQ(Dungeon::cell(Dungeon::core_place()).room_hp, 100);
  EXPECT_EQ(Dungeon::dungeon_force, 7);  // five dogs and two traps
  EXPECT_EQ(dogs_at({2, 1, 3}).size(), 5);
}

TEST_F(Generation, ANewFloorFollowsTheTerrainMix) {
  // With 10,000 cells, shares of 25, 60, 10 and 5 percent become 2500, 6000, 1000 and 500. Each
  // margin is about three standard deviations, so a chance failure is rare.
  start_new_game({.setting_dungeon_width = 100, .setting_dungeon_height = 100});
  Dungeon::set_dungeon(4, 4);

  std::map<std::pair<Terrain, Room_kind>, int> found;
  Dungeon::for_each_place(4, [&](Place place) {
    const db_dungeon& cell = Dungeon::cell(place);
    ++found[{cell.area_floor_sort, cell.area_sort}];
    EXPECT_NE(cell.terrain_walk_yn, cell.room_walk_yn);  // either water, or a block
  });
  EXPECT_NEAR((found[{Terrain::soil, Room_kind::soil_block}]), 2500, 150);
  EXPECT_NEAR((found[{Terrain::stone, Room_kind::stone_block}]), 6000, 150);
  EXPECT_NEAR((found[{Terrain::hard_stone, Room_kind::hard_stone_block}]), 1000, 90);
  EXPECT_NEAR((found[{Terrain::water, Room_kind::open_floor}]), 500, 70);
  // Laying out floor 4 does not open it for play, but the lists of people grow to cover floors 0
  // to 4.
  EXPECT_EQ(Dungeon::max_floor, 2);
  EXPECT_EQ(Adv::floor_people_no_arr.size(), 5);
}

}  // namespace
}  // namespace tarnwick
