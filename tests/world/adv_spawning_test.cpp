/*
 * Admits adventurers in bulk and checks what they arrive with: level, strength, satisfaction
 * target, profession and item, then the size and place of whole waves. Most results are random, so
 * the tests draw hundreds or thousands of arrivals and look at the extremes, the commonest value
 * or the set of values seen. Arrivals pile up in the shared Adv state and take items out of a
 * common pool until clear_adv puts both back.
 */
#include <gmock/gmock.h>

#include <array>
#include <map>
#include <set>
#include <utility>

#include "catalogue/equipment.hpp"
#include "support/fresh_game.hpp"
#include "world/adv.hpp"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Arrivals = Fresh_game;

// Regular arrivals are the ones counted in normal_adv_num; the others join without touching that
// count.
db_adventurer& admit(bool regular_yn = false) {
  return Adv::get_adv_data(Adv_kind::entrance, Dungeon::entrance, regular_yn);
}

// Levels spread from 1 to ten above the base, with the base itself drawn in well over a third of
// the 3000 arrivals. Rules 4 and 5 are given no force, so their base levels of 4 and 12 must come
// from the day.
TEST_F(Arrivals, LevelsGatherAroundWhatTheRuleGives) {
  const struct {
    int rule, force, day, base_lv;
  } cases[]{{1, 1999, 1, 20}, {2, 149, 1, 3}, {3, 99'999, 1, 100},
            {4, 0, 39, 4},    {5, 0, 55, 12}, {6, 500, 1, 1}};
  for (const auto& [rule, force, day, base_lv] : cases) {
    Adv::adv_lv_type = rule;
    Dungeon::dungeon_force = force;
    Main::game_day = day;
    std::map<int, int> at_level;
    for (int n = 0; n < 3000; ++n) ++at_level[admit().lv];
    EXPECT_GT(at_level[base_lv], 1250) << "rule " << rule;
    EXPECT_EQ(at_level.begin()->first, 1);
    EXPECT_EQ(at_level.rbegin()->first, base_lv + 10);
    // Returns the carried items to the pool, so that each rule starts from the same stock.
    Adv::clear_adv();
  }
}

TEST_F(Arrivals, ARuleOutsideTheSixGivesBaseLevelZero) {
  Adv::adv_lv_type = 0;
  std::map<int, int> at_level;
  for (int n = 0; n < 2000; ++n) {
    const db_adventurer& adv = admit();
    ++at_level[adv.lv];
    if (adv.lv == 0) {
      EXPECT_EQ(adv.sati_point, 0);
    }
    EXPECT_EQ(adv.eq, 0);  // items want a base level of 1 or more
  }
  EXPECT_GT(at_level[0], 1200);
  EXPECT_EQ(at_level.rbegin()->first, 10);
}

// Rounding comes before growth: half of 5 and half of 1 go up to 3 and 1 a level. At level 4 that
// gives 10 + 12 = 22 hit points, where halving the grown 40 would give 20.
TEST_F(Arrivals, StrengthIsScaledByTheDifficultyBeforeItGrows) {
  start_new_game({.setting_adv_force = 1});  // half of 20, 10, 10, and of 5, 1, 2 a level
  for (int n = 0; n < 50; ++n) {
    const db_adventurer& adv = admit();
    EXPECT_THAT((std::array{adv.hp, adv.atk, adv.def}), ElementsAre(10 + 3 * adv.lv, 5 + adv.lv, 5 + adv.lv));
    EXPECT_NEAR(adv.sati_point, 13 * adv.lv, 2 * adv.lv);
  }
}

// Each profession's hit points, attack and defence at levels 1 and 10 at one and a half times the strength,
// and its star and bone.
TEST_F(Arrivals, EachProfessionComesWithItsOwnStrength) {
  start_new_game({.setting_adv_force = 3});
  // With the whole list unlocked, any profession can turn up and each row of the table gets its
  // turn.
  Adv::adv_unlock_stat_arr = List<bool>(profession_count, true);
  Adv::adv_lv_type = 1;
  Dungeon::dungeon_force = 900;  // base level 10, and so some at level 1
  using Strength = std::array<int, 3>;
  // Row 1 shows the arithmetic. One and a half times 20, 10, 10 is 30, 15, 15, and 5, 1, 2 a level
  // become 8, 2, 3 after rounding. Level 1 therefore has 38, 17, 18 and level 10 has 110, 35, 45.
  const struct {
    int star, bone;
    Strength at_1, at_10;
  } professions[]{
      {1, 80, {38, 17, 18}, {110, 35, 45}},   {2, 90, {47, 23, 19}, {128, 50, 37}},
      {2, 90, {33, 28, 17}, {87, 73, 62}},    {2, 90, {50, 24, 28}, {131, 51, 46}},
      {2, 90, {35, 20, 17}, {107, 47, 44}},   {2, 90, {41, 21, 25}, {113, 48, 70}},
      {3, 100, {77, 41, 26}, {266, 113, 53}}, {3, 100, {56, 42, 28}, {182, 96, 100}},
      {3, 100, {68, 35, 38}, {203, 89, 83}},  {3, 100, {60, 35, 33}, {195, 80, 87}},
      {3, 100, {67, 38, 38}, {220, 83, 110}}, {4, 100, {98, 53, 46}, {305, 125, 118}},
      {2, 90, {49, 21, 21}, {148, 48, 48}},   {3, 100, {78, 36, 40}, {240, 90, 112}},
  };
  // Remembers which profession and level pairs were really compared, since a row that was not
  // drawn would otherwise pass unnoticed.
  std::set<std::pair<int, int>> seen;
  for (int n = 0; n < 1000; ++n) {
    const db_adventurer& adv =
        Adv::get_adv_data(n % 4 == 0 ? Adv_kind::dwarf : Adv_kind::entrance, Dungeon::entrance);
    // Professions are numbered from 1 and the table from 0. Rows 13 and 14 are reached only
    // through the dwarf arrivals, hence every fourth admission above.
    const auto& row = professions[adv.pro - 1];
    SCOPED_TRACE(adv.pro);
    EXPECT_EQ(adv.sortt, adv.pro >= 13 ? Adv_kind::dwarf : Adv_kind::entrance);
    EXPECT_THAT((std::array{adv.star, adv.bone}), ElementsAre(row.star, row.bone));
    if (adv.eq != 0 || (adv.lv != 1 && adv.lv != 10)) continue;  // an item adds to the hit points
    EXPECT_EQ((Strength{adv.max_hp, adv.atk, adv.def}), adv.lv == 1 ? row.at_1 : row.at_10)
        << "level " << adv.lv;
    seen.emplace(adv.pro, adv.lv);
  }
  EXPECT_EQ(seen.size(), 2U * profession_count);
}

TEST_F(Arrivals, ItemsLeaveThePoolWithTheirCarriersAndReturnWithThem) {
  const auto in_the_pool = [] {
    return std::ranges::count(Equipment::eq_stat_arr, true, &db_equipment_stat::adv_stock_yn);
  };
  // A multiset, so that an item handed to two carriers would show up twice.
  std::multiset<int> carried;
  for (int n = 0; n < 6000; ++n) {
    if (const int eq = admit(n % 2 == 0).eq; eq > 0) carried.insert(eq);
  }
  // Each once, and only the one-star items, but the first, which the player owns.
  EXPECT_THAT(carried, ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_EQ(in_the_pool(), 20);
  EXPECT_EQ(Adv::normal_adv_num, 3000);

  // Set to something other than 0 so that the reset below can be seen.
  Adv::trace_idd = 17;
  Adv::clear_adv();
  EXPECT_EQ(in_the_pool(), 29);
  EXPECT_EQ(Adv::normal_adv_num, 0);
  EXPECT_EQ(Adv::trace_idd, 0);
  EXPECT_TRUE(Adv::floor_people_no_arr[1].empty());
}

TEST_F(Arrivals, EachNewProfessionIsAnnouncedOnce) {
  // Profession 13 is a dwarf and does not come through the entrance, so unlocking it adds no
  // second hint.
  Adv::adv_unlock_stat_arr[5] = Adv::adv_unlock_stat_arr[13] = true;
  for (int n = 0; n < 50; ++n) EXPECT_THAT(admit().pro, testing::AnyOf(1, 5));
  ASSERT_EQ(heard.hints.size(), 1);
  EXPECT_EQ(heard.hints[0].target, 5);
}

TEST_F(Arrivals, WavesGrowWithTheDungeon) {
  const auto sizes = [](int width, int height) {
    start_new_game({.setting_dungeon_width = width, .setting_dungeon_height = height});
    std::set<int> seen;
    for (int n = 0; n < 200; ++n) {
      Adv::adv_wave();
      seen.insert(Adv::adv_wave_num);
    }
    return seen;
  };
  // The four sizes grow by a factor of 1, 1.5 and 2. A dungeon of 100 cells is still in the middle
  // step, and one of 110 is in the last.
  EXPECT_THAT(sizes(6, 5), ElementsAre(30, 40, 50, 60));
  EXPECT_THAT(sizes(10, 10), ElementsAre(45, 60, 75, 90));
  EXPECT_THAT(sizes(11, 10), ElementsAre(60, 80, 100, 120));
}

TEST_F(Arrivals, DwarvesBreakInAtTheEdgesOfWhatIsDugAndNeverIntoRubble) {
  Adv::adv_unlock_stat_arr[13] = true;
  Main::pro_event_arr[13] = 1;
  Dungeon::max_floor = 1;
  Dungeon::for_each_place(1, [](Place place) { Dungeon::cell(place).set_room(Room_kind::rubble); });
  Adv::dwarf_wave(Dwarf_event::wave);
  EXPECT_TRUE(Adv::adv_arr.empty());
  EXPECT_TRUE(heard.hints.empty());

  // A block of three by three, whose middle no side can reach.
  for (int x : {2, 3, 4}) {
    for (int y : {2, 3, 4}) {
      Dungeon::cell({1, x, y}).set_room(Room_kind::open_floor);
      Dungeon::cell({1, x, y}).set_terrain(Terrain::soil);
    }
  }
  for (int n = 0; n < 5; ++n) Adv::dwarf_wave(Dwarf_event::wave);
  std::set<int> breaches;
  // Packs a place into one number: x 2 and y 3 become 23. The middle of the block would be 33,
  // which must be missing.
  for (const db_adventurer& dwarf : Adv::adv_arr) breaches.insert(dwarf.at_x * 10 + dwarf.at_y);
  EXPECT_THAT(breaches, ElementsAre(22, 23, 24, 32, 34, 42, 43, 44));
  EXPECT_EQ(heard.hints.back().place, place_of(Adv::adv_arr.last()));
  EXPECT_EQ(Adv::floor_people_no_arr[1].count(), Adv::adv_arr.count());
  // Dwarves stand on the floor lists like other arrivals but are left out of the regular count.
  EXPECT_EQ(Adv::normal_adv_num, 0);
}

}  // namespace
}  // namespace tarnwick
