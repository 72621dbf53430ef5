/*
 * Follows the effects of rooms, items and facilities from the moment they are added to the moment
 * they are taken away. Each test makes a change through the game's own calls, then reads the
 * totals it should have moved: cell effects, monster hit points, reputation, cost, time or force.
 * The main rule is symmetry, since removing a thing must give back exactly what adding it brought.
 */
#include "catalogue/equipment.hpp"
#include "support/fresh_game.hpp"
#include "world/facilities.hpp"
#include "world/items.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

using Effects = Fresh_game;

constexpr Place trap_room{2, 2, 2};
constexpr Place kennel{2, 1, 3};

// The temple acts on floor 2 alone and lifts the full hit points from 80 to 96. The monster stays
// at half throughout: 40 of 80, 48 of 96, then 40 of 80 again.
TEST_F(Effects, ARoomStrengthensItsFloorWhoseMonstersKeepTheirShare) {
  db_monster& monster = Monster::get_monster_value(1);
  move_to(monster, Dungeon::throne_place());
  monster.hp = 40;  // of 80

  Dungeon::set_dungeon_area_data(Change::add, 2, Room_kind::cosmos_temple);
  EXPECT_EQ(Dungeon::cell({2, 6, 5}).effect(Effect::c_atk), 2);
  EXPECT_EQ(Dungeon::cell({1, 6, 5}).effect(Effect::c_atk), 0);
  EXPECT_EQ(Monster::full_hp(monster), 96);
  EXPECT_EQ(monster.hp, 48);

  Dungeon::set_dungeon_area_data(Change::remove, 2, Room_kind::cosmos_temple);
  EXPECT_EQ(Dungeon::cell({2, 6, 5}).effect(Effect::c_atk), 0);
  EXPECT_EQ(monster.hp, 40);
}

TEST_F(Effects, AnItemTakesItsEffectsAndReputationWhereverItGoes) {
  place_item(22, trap_room);  // three stars
  place_item(1, kennel);
  EXPECT_EQ(Dungeon::dungeon_reputation, 40);
  EXPECT_EQ(Dungeon::cell(trap_room).area_t_restore, 10);

  // Moving the item empties its old room and pushes item 1 out of the kennel. The loss of 10 is
  // item 1's share; the 30 left belong to item 22.
  place_item(22, kennel);
  EXPECT_EQ(Dungeon::dungeon_reputation, 30);
  EXPECT_EQ(Dungeon::cell(trap_room).eq, 0);
  EXPECT_EQ(Dungeon::cell(trap_room).area_t_restore, 0);
  EXPECT_EQ(Dungeon::cell(kennel).area_d_plus_damage, 0);
  EXPECT_EQ(place_of(Equipment::eq_stat_arr[1]), Place{});

  EXPECT_EQ(take_item_off(kennel), 22);
  EXPECT_EQ(Main::now_eq_reputation, 0);
}

TEST_F(Effects, DecayTakesOnlyWhatAdventurersGave) {
  place_item(22, trap_room);
  Dungeon::dungeon_reputation_count(Change::add, Reputation_kind::research, 10);
  for (int sati : {3, 4, 10, 11})
    Dungeon::dungeon_reputation_count(Change::add, Reputation_kind::adventurer, sati);
  EXPECT_EQ(Dungeon::dungeon_reputation, 44);

  // Nine days are more than the 4 points adventurers gave, so decay has to stop at the 30 of the
  // item plus the 10 of research.
  for (int day = 0; day < 9; ++day) Dungeon::dungeon_reputation_count(Change::remove, Reputation_kind::decay);
  EXPECT_EQ(Dungeon::dungeon_reputation, 40);
  EXPECT_GE(Main::highest_reputation, 44);
}

TEST_F(Effects, CardsListThemUnderTheirOwnCodes) {
  using Lines = List<Effect_amount>;
  // Each line pairs a code with an amount. A room without effects gives an empty list, not lines
  // of zero.
  EXPECT_EQ(Dungeon::get_effect_arr(Room_kind::hall_of_the_pack), (Lines{{13, 20}, {14, 20}, {15, 20}}));
  EXPECT_EQ(Dungeon::get_effect_arr(Room_kind::trap), Lines{});
  EXPECT_EQ(Dungeon::get_effect_arr(30), (Lines{{4, 30}, {5, 20}}));
  EXPECT_EQ(Dungeon::get_carrier_effect_arr(16), (Lines{{1, 4}, {2, 1}, {6, 1}, {8, 10}}));
}

TEST_F(Effects, AreaAndFloorTogetherCutATrapsTimeAndCost) {
  db_facility& trap = facilities_at(trap_room).front();
  set_trap_lv(Facility_kind::trap, trap, 3);
  place_item(14, trap_room);  // 15% off the cost
  Dungeon::set_dungeon_area_data(Change::add, 2, Room_kind::master_trapworks);

  // The 53 is 35% of 150, or 52.5, rounded up. The item's 15% alone would take only 22.5, so the
  // floor's share is added to it.
  EXPECT_EQ(cost_of(Facility_kind::trap, trap), Cost{.bone = 150 - 53});
  EXPECT_EQ(period_of(Facility_kind::trap, trap), 960);
  // The cuts belong to traps: asked as alchemy, the same facility keeps the full time.
  EXPECT_EQ(period_of(Facility_kind::alchemy, trap), Func::alchemy_restore_time);
}

TEST_F(Effects, FacilitiesBringTheirForceAndTakeItAway) {
  Trap::trap_default_lv = 3;
  Trap::flame_trap_default_lv = 4;
  Doggy::doggy_default_num = Doggy::doggy_2_default_num = 2;
  constexpr Place site{1, 3, 3};
  // Force follows the default levels and numbers set above. Two traps at level 3 give 6, a flame
  // trap counts double and gives 4 x 2 = 8, a trap at 3 with two dogs gives 5, and the two dogs of
  // the second kennel count 2 each.
  const std::pair<Room_kind, int> forces[]{{Room_kind::double_trap, 6},       {Room_kind::flame_trap, 8},
                                           {Room_kind::double_fear_trap, 10}, {Room_kind::trap_kennel, 5},
                                           {Room_kind::kennel_2, 4},          {Room_kind::teleport_trap, 0}};
  for (const auto& [kind, force] : forces) {
    Dungeon::cell(site).set_room(kind);
    add_facilities(site);
    EXPECT_EQ(Dungeon::dungeon_force, 7 + force) << static_cast<int>(kind);
    remove_facilities(site);
    EXPECT_EQ(Dungeon::dungeon_force, 7);
    EXPECT_TRUE(facilities_at(site).empty() && dogs_at(site).empty());
  }
  // Only the facilities and dogs the game started with are left, so removal took the site's own
  // and no others.
  EXPECT_EQ(Trap::trap_arr.count(), 2);
  EXPECT_EQ(Doggy::doggy_arr.count(), 5);
}

}  // namespace
}  // namespace tarnwick
