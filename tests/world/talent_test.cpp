/*
 * Checks what judge_talent_sort returns for a monster's two talent slots: fixed bonuses by level,
 * conditional ones by opponent and hour, and random ones by their average. The monsters come from
 * one small builder, so a case differs only in level, talent numbers and the sort asked for.
 */
#include "world/talent.hpp"

#include "support/fresh_game.hpp"
#include "world/adv.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

using Talents = Fresh_game;
using enum Talent_sort;

db_monster gifted(int lv, int first, int second) {
  return {.talent_arr = {{first, second}}, .lv = lv};
}

TEST_F(Talents, WorkFromTheirSlotsLevelAndAddUpInPairs) {
  const struct {
    // The first slot counts from level 10 and the second from level 20: talents 16 and 18 give 100
    // at 19, then 100 + 300 = 400 at 20.
    int lv, first, second, expected;
  } cases[]{{9, 16, 18, 0},    {10, 16, 18, 100}, {19, 16, 18, 100},
            {20, 16, 18, 400}, {19, 1, 18, 0},    {20, 1, 18, 300}};
  for (const auto& [lv, first, second, expected] : cases) {
    EXPECT_EQ(Func_talent::judge_talent_sort(quick_learner, gifted(lv, first, second)), expected) << lv;
  }
}

TEST_F(Talents, DependOnTheOpponentAndTheHour) {
  const db_adventurer odd_mage{.pro = 3, .lv = 7};
  const db_adventurer even_dwarf{.pro = 13, .lv = 8};
  const struct {
    Talent_sort sort;
    int talent;
    bool first;  // it works against the mage by day, not against the dwarf by night
  } cases[]{{against_class_2, 22, true},  {against_class_1, 25, false}, {against_odd_lv, 28, true},
            {against_even_lv, 31, false}, {day_attack, 34, true},       {day_guard, 36, true},
            {day_might, 38, true},        {night_attack, 40, false},    {night_guard, 42, false},
            {night_might, 44, false}};
  // At level 10 the second slot is still shut, so its filler talent 1 cannot affect the result.
  for (const auto& [sort, talent, first] : cases) {
    Main::daytime_yn = true;
    EXPECT_EQ(Func_talent::judge_talent_sort(sort, gifted(10, talent, 1), &odd_mage) > 0, first) << talent;
    Main::daytime_yn = false;
    EXPECT_EQ(Func_talent::judge_talent_sort(sort, gifted(10, talent, 1), &even_dwarf) > 0, !first) << talent;
  }
}

TEST_F(Talents, ARolledPairAddsItsAmountsOrElseItsChances) {
  constexpr int tries = 10'000;
  const auto mean = [](Talent_sort sort, const db_monster& monster) {
    double sum = 0;
    for (int n = 0; n < tries; ++n) sum += Func_talent::judge_talent_sort(sort, monster);
    return sum / tries;
  };
  // A single 10% roll yields the summed 500, averaging 50; one result deviates by about 150, the
  // mean of 10,000 by 1.5, well within 5.
  EXPECT_NEAR(mean(heavy_blow, gifted(20, 7, 8)), 0.10 * 500, 5);
  EXPECT_NEAR(mean(rise_again, gifted(20, 1, 2)), 0.30, 0.02);
  // Level 12 leaves only the first slot's 0.10.
  EXPECT_NEAR(mean(rise_again, gifted(12, 1, 2)), 0.10, 0.02);
}

}  // namespace
}  // namespace tarnwick
