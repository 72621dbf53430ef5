/*
 * Covers a monster's life in numbers: the talents and number it is given, how it learns and rises,
 * what its revival costs, and how its hit points follow a changing bonus. Much of it pins down
 * rounding, because some amounts are worked out exactly in whole numbers and others in doubles,
 * and the two can differ by one point. Tests set levels, talents and prices directly on the
 * monster, so its fields need not agree with its level.
 */
#include "world/monster.hpp"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "support/fresh_game.hpp"
#include "world/adv.hpp"
#include "world/roster.hpp"
#include "world/titles.hpp"

namespace tarnwick {
namespace {

using Monsters = Fresh_game;

// Of the first kind, with 80 hit points, and talents that play no part in growing.
db_monster& plain_monster() {
  db_monster& monster = Monster::get_monster_value(1);
  monster.talent_arr = {{7, 7}};
  return monster;
}

TEST_F(Monsters, DrawEachOfTheirKindsCandidatesAndNothingElse) {
  for (const db_monster& kind : Monster::monster_base_arr) {
    std::set<int> drawn;
    // Forty draws are meant to bring out each candidate; comparing whole sets then catches both a
    // missing talent and a foreign one.
    for (int n = 0; n < 40; ++n) drawn.insert(Monster::get_monster_value(kind.sortt).talent_arr[1]);
    EXPECT_EQ(drawn, std::set<int>(kind.pro_talent_arr.begin(), kind.pro_talent_arr.end()));
    EXPECT_LE(*drawn.rbegin(), Monster::monster_talent_arr.count());
    Monster::monster_arr.clear();
  }
}

TEST_F(Monsters, SecondTalentsAreAboutAsRareAsTheyAre) {
  const std::map<int, std::map<int, int>> percent_by_tier{
      {1, {{1, 55}, {2, 45}}}, {3, {{2, 50}, {3, 35}, {4, 15}}}, {5, {{4, 55}, {5, 45}}}};
  for (const auto& [star, expected] : percent_by_tier) {
    std::map<int, int> drawn;
    for (int n = 0; n < 10'000; ++n) ++drawn[Monster::monster_talent_arr[Monster::get_new_talent(star)].star];
    // Comparing the number of tiers rules out any tier that is not listed, which the shares below
    // would not notice.
    EXPECT_EQ(drawn.size(), expected.size());
    for (const auto& [tier, percent] : expected) EXPECT_NEAR(drawn[tier], percent * 100, 200);
  }
}

TEST_F(Monsters, NumbersWrapAndSkipThoseInUse) {
  plain_monster();
  // The next number is the highest, and the one after wraps to 1. The first monster still holds
  // that, so 2 is given.
  Monster::monster_no = Monster::highest_no - 1;
  EXPECT_EQ(plain_monster().no, Monster::highest_no);
  EXPECT_EQ(plain_monster().no, 2);
}

TEST_F(Monsters, RiseOneLevelAtATimeUpToTheCap) {
  db_monster& monster = plain_monster();
  monster.hp = 1;
  Monster::get_pure_expp(monster, 1099);
  EXPECT_EQ(monster.lv, 1);
  // The 1100th point completes the level. Rising also heals: the monster goes from 1 hit point to
  // its new full 90.
  Monster::get_pure_expp(monster, 1);
  EXPECT_THAT((std::array{monster.lv, monster.hp, monster.max_hp, monster.atk, monster.def}),
              testing::ElementsAre(2, 90, 90, 12, 11));
  EXPECT_EQ(Dungeon::dungeon_force, 7 + 1);

  // A huge gain still lifts by one level only, and what is left over is dropped instead of being
  // kept for the next.
  Monster::get_pure_expp(monster, 1'000'000);
  EXPECT_EQ(monster.lv, 3);
  EXPECT_EQ(monster.expp, 0);

  // A first talent already works on the step to level 10.
  monster.lv = 9;
  monster.talent_arr[1] = 20;  // two points of growth
  Monster::get_pure_expp(monster, 1'000'000);
  EXPECT_THAT((std::array{monster.lv, monster.max_hp, monster.atk}), testing::ElementsAre(10, 120, 18));

  // At the cap further points are not collected.
  Monster::get_pure_expp(monster, 5);
  EXPECT_EQ(monster.expp, 0);
  EXPECT_TRUE(heard.hints.empty());
}

TEST_F(Monsters, LearnFromTheShareOfTheirVictimThatABlowTakes) {
  // Raises the cap, since a monster at level 10 would otherwise learn nothing.
  Monster::lv_limit = 100;
  db_monster& monster = plain_monster();
  move_to(monster, Dungeon::throne_place());
  Dungeon::set_dungeon_area_data(Change::add, 2, Room_kind::shadow_shrine);  // 10% more
  monster.lv = 10;
  monster.talent_arr[1] = 16;  // twice as much

  Monster::get_expp(monster, {.max_hp = 30, .lv = 2}, 10);
  // Ten of 30 hit points of a victim worth 200 give 66.67, and the floor makes that 73.33. It is
  // rounded up to 74 before the talent doubles it; rounding last would give 147 instead of 148.
  EXPECT_EQ(monster.expp, 74 * 2);
}

// In doubles, 7 / 100 * 100 is 7.000…1, and a whole gain would round up to one point more.
TEST_F(Monsters, LearnTheExactShareOfTheirVictimRoundedUp) {
  db_monster& monster = plain_monster();
  move_to(monster, Dungeon::throne_place());
  Monster::get_expp(monster, {.max_hp = 100, .lv = 1}, 7);
  EXPECT_EQ(monster.expp, 7);

  for (int bonus : {0, 10, 25}) {
    Dungeon::cell(Dungeon::throne_place()).area_c_exp = bonus;
    for (int max_hp = 1; max_hp <= 150; ++max_hp) {
      for (int damage = 1; damage <= max_hp; ++damage) {
        // Gains add up, so each blow starts from nothing and no level is reached along the way.
        monster.expp = 0;
        Monster::get_expp(monster, {.max_hp = max_hp, .lv = 1}, damage);
        const int top = 100 * damage * (100 + bonus);
        const int bottom = 100 * max_hp;
        // Division rounded up in whole numbers. One of 3 hit points at a bonus of 10 is 11000 /
        // 300, or 36.67, and gives 37.
        ASSERT_EQ(monster.expp, (top + bottom - 1) / bottom) << damage << " of " << max_hp << " at " << bonus;
      }
    }
  }
}

TEST_F(Monsters, LearnMoreForATalentRoundedHalfUp) {
  Monster::lv_limit = 100;
  db_monster& monster = plain_monster();
  Monster::monster_talent_arr.push({.sortt = Talent_sort::quick_learner, .num = 13});
  // Talents are numbered from 1, so the count is the number of the one just added.
  monster.talent_arr[1] = Monster::monster_talent_arr.count();
  monster.lv = 10;
  Monster::get_pure_expp(monster, 50);
  EXPECT_EQ(monster.expp, 57);  // 56.5, which doubles take for less
}

// Worked out exactly and rounded once.
TEST_F(Monsters, OwnRevivalPricesFallWithTheirTalent) {
  db_monster& monster = plain_monster();
  monster.lv = 20;
  for (int discount : {30, 50, 80}) {
    Monster::monster_talent_arr.push({.sortt = Talent_sort::cheap_revival, .num = discount});
    monster.talent_arr[1] = Monster::monster_talent_arr.count();
    for (int price = 0; price <= 300; ++price) {
      monster.bone = price;
      // Rounds half up without fractions: a price of 5 less 30% is 3.5, worked out as (700 + 100)
      // / 200 = 4.
      const int after_talent = (2 * price * (100 - discount) + 100) / 200;
      ASSERT_EQ(Monster::revival_cost(monster).bone, after_talent) << price << " less " << discount;
    }
  }
}

// The card's price, bone x (level / 2) x (1 - discount / 100), in doubles and in that order.
TEST_F(Monsters, RevivalsAtOnceCostHalfThePricePerLevelLessTheTalent) {
  struct Case {
    int bone, lv, discount, cost;
  };
  // Half the level keeps its fraction: 50 at level 13 is 50 x 6.5 = 325, where a whole-number half
  // would give 300. Rounding waits for the end, so 5 at level 11 less 50% is 13.75 and costs 14.
  const Case cases[] = {
      {50, 13, 30, 227},                                 // 325 x 0.7 is 227.4999... in doubles
      {50, 13, 0, 325},  {50, 1, 0, 25},  {1, 1, 0, 1},  // a half, up
      {3, 11, 50, 8},    {5, 11, 50, 14}, {300, 20, 80, 600},
  };
  db_monster& monster = plain_monster();
  for (const Case& c : cases) {
    Monster::monster_talent_arr.push({.sortt = Talent_sort::cheap_revival, .num = c.discount});
    monster.talent_arr[1] = Monster::monster_talent_arr.count();
    monster.bone = c.bone;
    monster.lv = c.lv;
    EXPECT_EQ(instant_revival_cost(monster).bone, c.cost) << c.bone << " at level " << c.lv;
  }
}

TEST_F(Monsters, TheFirstLevelAndTheFirstLevel30AreExplainedOnce) {
  Monster::lv_limit = 100;
  db_monster& monster = plain_monster();
  // One blow against this victim is worth far more than a level, yet lifts by only one. The loop
  // therefore passes through each level up to 35, and the later rises must stay silent.
  const db_adventurer hero{.max_hp = 1, .lv = 100'000};
  while (monster.lv < 35) Monster::get_expp(monster, hero, 1);

  ASSERT_EQ(heard.hints.size(), 2);
  EXPECT_EQ(heard.hints[0].text, "IDS_TEXT_HINT_CREATURE_LVUP");
  EXPECT_EQ(heard.hints[1].text, "IDS_TEXT_HINT_CREATURE_LV_SYN");
}

TEST_F(Monsters, KeepTheirShareOfHitPointsInDoublesAcrossAChangeOfBonus) {
  db_monster& monster = plain_monster();
  monster.max_hp = 20;
  monster.hp = 14;
  // The share has to be read before the bonus changes, as it is measured against the full hit
  // points of that moment.
  const double share = Monster::count_hp_rate(monster);
  monster.add_hp = 125;
  Monster::reset_hp(monster, share);
  EXPECT_EQ(monster.hp, 31);  // 0.7 x 45 is 31.4999... in doubles

  // A last boss at 58 of 400 loses its title and keeps 0.145 x 100, which doubles take for 14.4999...
  monster.max_hp = 100;
  grant_title(monster, last_boss_title);
  monster.hp = 58;
  clear_title(last_boss_title);
  EXPECT_EQ(Monster::full_hp(monster), 100);
  EXPECT_EQ(monster.hp, 14);
}

TEST_F(Monsters, LosingABonusNeitherKillsNorRevives) {
  db_monster& monster = plain_monster();
  // With a bonus of 300 the full 80 become 320. One point of that is a share of 0.25 in 80, which
  // would round to a dead monster, so 1 has to be kept; 0 must stay 0.
  for (int hp : {0, 1}) {
    monster.add_hp = 300;
    monster.hp = hp;
    const double share = Monster::count_hp_rate(monster);
    monster.add_hp = 0;
    Monster::reset_hp(monster, share);
    EXPECT_EQ(monster.hp, hp);
  }
}

}  // namespace
}  // namespace tarnwick
