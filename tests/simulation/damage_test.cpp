/*
 * Pins down the figures that get_damage gives for adventurers, monsters, dogs and traps. The basic
 * blow is attack * attack / (attack + defence); percentages from the area, the floor, the carried
 * item and the talents change it, halves are rounded up, and the result is at least 1. The fixture
 * puts a monster in one cell and gives item 1 to an adventurer. Tests alter these shared records
 * between calls, so later expectations build on earlier changes.
 */
#include "simulation/damage.hpp"

#include <algorithm>
#include <limits>

#include "catalogue/equipment.hpp"
#include "support/fresh_game.hpp"

namespace tarnwick {
namespace {

class Damage : public Fresh_game {
 protected:
  // Gives the monster a talent that always acts.
  void teach(int slot, Talent_sort sort, int amount) {
    Monster::monster_talent_arr.push({.sortt = sort, .num = amount});
    monster.talent_arr[slot] = Monster::monster_talent_arr.count();
    // The level follows the slot taught last, 10 for slot 1 and 20 for slot 2, so slots are taught
    // in rising order.
    monster.lv = 10 * slot;
  }

  db_dungeon& cell = Dungeon::cell({2, 1, 4});
  // Blanks item 1 in the catalogue and keeps a reference to it, so what a test writes here acts
  // through adv.eq = 1.
  db_equipment& item = Equipment::eq_arr[1] = {};
  db_adventurer adv{.pro = 1, .hp = 77, .max_hp = 200, .atk = 30, .def = 10, .eq = 1};
  db_monster monster{
      .hp = 55, .atk = 20, .def = 10, .talent_arr = {{1, 1}}, .at_floor = 2, .at_x = 1, .at_y = 4};
};

TEST_F(Damage, of_a_monster_grows_with_its_area_its_talents_and_the_night_in_that_order) {
  EXPECT_EQ(get_damage(monster, adv), 13);
  cell.area_c_plus_damage = 10;
  EXPECT_EQ(get_damage(monster, adv), 15);
  teach(1, Talent_sort::rend, 10);
  teach(2, Talent_sort::might, 50);
  // The blow of 400 / 30 is 14.67 with the area's 10%, so 15. Might adds half of that, 8, and rend
  // a tenth of the 200 maximum hit points.
  EXPECT_EQ(get_damage(monster, adv), 15 + 8 + 20);
  Main::daytime_yn = false;
  // Night adds a fifth to the whole sum: 43 * 1.2 = 51.6.
  EXPECT_EQ(get_damage(monster, adv), 52);
}

TEST_F(Damage, to_a_monster_is_cut_by_each_talent_in_turn_and_then_doubled_by_hunger) {
  EXPECT_EQ(get_damage(adv, monster), 23);
  teach(1, Talent_sort::might, 50);
  teach(2, Talent_sort::day_guard, 10);
  EXPECT_EQ(get_damage(adv, monster), 23 - 2 - 11);
  monster.hungry_yn = true;
  EXPECT_EQ(get_damage(adv, monster), 20);
  EXPECT_EQ(get_damage(monster, adv), 1);
}

TEST_F(Damage, counts_the_carried_item_and_the_effects_of_the_area) {
  item = {.a_atk = 10, .a_def = 10, .a_plus_damage = 50, .a_minu_damage = 20, .a_t_minu_damage = 30};
  cell.floor_c_atk = 10;
  cell.floor_c_def = 30;
  cell.floor_c_minu_damage = 10;
  cell.floor_d_plus_damage = 40;
  cell.floor_t_plus_damage = 10;
  const db_doggy dog{.atk = 20, .def = 10, .at_floor = 2, .at_x = 1, .at_y = 4};
  const db_facility trap{.lv = 10, .at_floor = 2, .at_x = 1, .at_y = 4};

  EXPECT_EQ(get_damage(monster, adv), 14);  // 900 / 50, at 80%
  EXPECT_EQ(get_damage(adv, monster), 28);  // 1600 / 80, at 140%
  EXPECT_EQ(get_damage(dog, adv), 12);      // 400 / 40, at 120%
  EXPECT_EQ(get_damage(adv, dog), 48);      // 1600 / 50, at 150%
  // Both traps act at 100 + 10 - 30 = 80%, on 50 and on 80.
  EXPECT_EQ(get_damage(Facility_kind::trap, trap, adv), 40);
  EXPECT_EQ(get_damage(Facility_kind::flame_trap, trap, adv), 64);
}

// In doubles, a quotient that should end in exactly .5 can fall just short of it and round down.
TEST_F(Damage, rounds_an_exact_half_upward) {
  adv.eq = 5;  // defence 1, blows 10% softer
  monster.atk = 35;
  adv.def = 27;
  EXPECT_EQ(get_damage(monster, adv), 18);  // 35 * 35 / 63 * 90%

  adv.eq = 0;
  monster.atk = 30;
  adv.def = 160;
  cell.area_c_plus_damage = -5;
  EXPECT_EQ(get_damage(monster, adv), 5);  // 900 / 190 * 95%
}

TEST_F(Damage, of_a_blow_is_its_whole_number_quotient_rounded_half_up) {
  item = {};
  db_doggy dog{.at_floor = 2, .at_x = 1, .at_y = 4};
  for (int attack = 1; attack <= 60; ++attack) {
    for (int defence = 0; defence <= 60; ++defence) {
      for (int bonus = -99; bonus <= 60; ++bonus) {
        dog.atk = attack;
        adv.def = defence;
        cell.area_d_plus_damage = bonus;
        const long long top = 1LL * attack * attack * (100 + bonus);
        const long long bottom = 100LL * (attack + defence);
        // Adding half the divisor first rounds halves up: 3 on 3 without a bonus is 1.5, and (1800
        // + 600) / 1200 gives 2. The bonus stops at -99 to keep top positive, where whole-number
        // division rounds down.
        const long long exact = (2 * top + bottom) / (2 * bottom);
        ASSERT_EQ(get_damage(dog, adv), std::max(exact, 1LL))
            << attack << " on " << defence << " at " << bonus;
      }
    }
  }
}

TEST_F(Damage, of_an_outright_kill_is_all_that_is_left_unless_death_is_cheated) {
  cell.area_c_dead = item.a_dead = 100;
  // Hunger would cut the monster's blow to 1 and double the one it takes, but an outright kill
  // overrides both.
  monster.hungry_yn = true;
  EXPECT_EQ(get_damage(monster, adv), 77);
  EXPECT_EQ(get_damage(adv, monster), 55);
  teach(1, Talent_sort::cheat_death, 0);
  EXPECT_EQ(get_damage(adv, monster), 1);
}

TEST_F(Damage, stays_between_one_and_the_largest_number) {
  constexpr int most = std::numeric_limits<int>::max();
  adv.atk = adv.def = most;
  // The item's 5 comes on top of the largest int, so the sums must not wrap round.
  item = {.a_atk = 5, .a_def = 5, .a_plus_damage = 20};
  EXPECT_EQ(get_damage(adv, monster), most);
  EXPECT_EQ(get_damage(monster, adv), 1);

  item = {};
  // Attack and defence now add up to 0, which is the divisor of the basic blow.
  adv.atk = monster.def = 0;
  EXPECT_EQ(get_damage(adv, monster), 1);
}

}  // namespace
}  // namespace tarnwick
