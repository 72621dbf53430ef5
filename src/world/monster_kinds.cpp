// The catalogue of monster kinds, and what a game knows of each.

#include "shell/lang.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

// Not stored as it stands: starting_base_stats adds Main::key, so with a key of 5 each fresh
// record would hold 10004 in num.
constexpr int starting_num = 9999;

// A row of the catalogue, whose `no` is its place.
struct Kind {
  // Runs from 1 without a gap, because lookups such as monster_base_arr[kind] go by position. The
  // syn_couple and syn_target of other rows refer to it too.
  int no = 0;
  // Also a monster's daily food: daily_food_balance takes it off once for each monster.
  int star = 0;
  // Follows from star and syn_class: 40 for each star, plus 40 in class 1, 52 in class 2 or 64 in
  // class 3. Kind 9, with 3 stars in class 2, has 120 + 52 = 172.
  int hp = 0;  // full, as it is made
  // In class 1, atk and def together make 10 x (star + 1), and in class 2 they make 10 x star +
  // 13. Kind 13 has 13 + 27 = 40.
  int atk = 0;
  int def = 0;
  // Counting 5 hp as one point, the three gains add up to 5 for each star, plus 2 in class 2 or 4
  // in class 3. Kind 21, with 5 stars in class 3, has 8 + 13 + 8 = 29.
  int hp_adv = 0;  // what each level adds
  int atk_adv = 0;
  int def_adv = 0;
  // Places in the talent table of talent.cpp. Kinds 20, 21 and 28 have two candidates and the
  // others three, so code that picks one must go by the list's own count.
  List<int> talents;  // the candidates for its first
  // 1 for kinds that no pair produces, 2 for the result of two class 1 kinds, 3 for the result of
  // two class 2 kinds.
  int syn_class = 0;
  // Partners name each other, as 1 and 2 do. can_synthesise compares only the second monster's
  // couple, so a one-sided entry would let a pair be picked in one order but not the other.
  int syn_couple = 0;  // 0 for a kind that joins no further
  // Both partners carry the same result, as 1 and 2 both lead to 3. synthesise reads it from the
  // first monster alone, so with two different values the order of picking would decide the
  // result.
  int syn_target = 0;
  // Matters even for kinds that makeable_kinds leaves out, since instant_revival_cost scales the
  // price. Bone and soul together, a result costs as much as its partners: 150 + 300 for kind 9,
  // against 50 + 150 and 90 + 160 for kinds 7 and 8.
  int bone = 0;  // its price
  int soul = 0;
  // For a result, the sum of its partners': 110 for kind 9 and 120 for kind 12 make 230 for kind
  // 20.
  int resentment = 0;
};

// clang-format off
const List<Kind> kinds{
    {.no =  1, .star = 1, .hp =  80, .atk = 10, .def = 10, .hp_adv = 10, .atk_adv =  2, .def_adv =  1,
     .talents = { 7, 16, 34},  .syn_class = 1, .syn_couple =  2, .syn_target =  3, .bone =  50, .soul = 200, .resentment =   0},
    {.no =  2, .star = 1, .hp =  80, .atk =  7, .def = 13, .hp_adv =  5, .atk_adv =  1, .def_adv =  3,
     .talents = { 1,  9, 28},  .syn_class = 1, .syn_couple =  1, .syn_target =  3, .bone =  90, .soul =  60, .resentment =  20},
    {.no =  3, .star = 2, .hp = 132, .atk = 14, .def = 19, .hp_adv = 20, .atk_adv =  3, .def_adv =  5,
     .talents = { 9, 34, 42},  .syn_class = 2, .syn_couple =  6, .syn_target = 19, .bone = 140, .soul = 260, .resentment =  20},
    {.no =  4, .star = 1, .hp =  80, .atk = 12, .def =  8, .hp_adv =  5, .atk_adv =  2, .def_adv =  2,
     .talents = {25, 31, 46},  .syn_class = 1, .syn_couple =  5, .syn_target =  6, .bone =  20, .soul =  80, .resentment =  30},
    {.no =  5, .star = 1, .hp =  80, .atk = 14, .def =  6, .hp_adv = 10, .atk_adv =  2, .def_adv =  1,
     .talents = { 1,  3, 25},  .syn_class = 1, .syn_couple =  4, .syn_target =  6, .bone =  30, .soul = 120, .resentment =  20},
    {.no =  6, .star = 2, .hp = 132, .atk = 20, .def = 13, .hp_adv = 20, .atk_adv =  5, .def_adv =  3,
     .talents = { 5, 14, 41},  .syn_class = 2, .syn_couple =  3, .syn_target = 19, .bone =  50, .soul = 200, .resentment =  50},
    {.no =  7, .star = 2, .hp = 120, .atk = 15, .def = 15, .hp_adv = 10, .atk_adv =  4, .def_adv =  4,
     .talents = { 7, 14, 22},  .syn_class = 1, .syn_couple =  8, .syn_target =  9, .bone =  50, .soul = 150, .resentment =  60},
    {.no =  8, .star = 2, .hp = 120, .atk = 13, .def = 17, .hp_adv = 15, .atk_adv =  2, .def_adv =  5,
     .talents = { 1,  9, 40},  .syn_class = 1, .syn_couple =  7, .syn_target =  9, .bone =  90, .soul = 160, .resentment =  50},
    {.no =  9, .star = 3, .hp = 172, .atk = 20, .def = 23, .hp_adv = 25, .atk_adv =  5, .def_adv =  7,
     .talents = { 5, 10, 19},  .syn_class = 2, .syn_couple = 12, .syn_target = 20, .bone = 150, .soul = 300, .resentment = 110},
    {.no = 10, .star = 2, .hp = 120, .atk = 17, .def = 13, .hp_adv = 10, .atk_adv =  5, .def_adv =  3,
     .talents = {16, 22, 28},  .syn_class = 1, .syn_couple = 11, .syn_target = 12, .bone =  60, .soul = 140, .resentment =  60},
    {.no = 11, .star = 2, .hp = 120, .atk = 10, .def = 20, .hp_adv = 15, .atk_adv =  1, .def_adv =  6,
     .talents = { 7, 40, 46},  .syn_class = 1, .syn_couple = 10, .syn_target = 12, .bone =  70, .soul = 130, .resentment =  60},
    {.no = 12, .star = 3, .hp = 172, .atk = 24, .def = 19, .hp_adv = 25, .atk_adv =  7, .def_adv =  5,
     .talents = { 3,  8, 22},  .syn_class = 2, .syn_couple =  9, .syn_target = 20, .bone = 110, .soul = 290, .resentment = 120},
    {.no = 13, .star = 3, .hp = 160, .atk = 13, .def = 27, .hp_adv = 25, .atk_adv =  3, .def_adv =  7,
     .talents = { 3, 15, 19},  .syn_class = 1, .syn_couple = 14, .syn_target = 15, .bone =  90, .soul = 160, .resentment = 150},
    {.no = 14, .star = 3, .hp = 160, .atk = 25, .def = 15, .hp_adv = 20, .atk_adv =  7, .def_adv =  4,
     .talents = {10, 40, 43},  .syn_class = 1, .syn_couple = 13, .syn_target = 15, .bone =  70, .soul = 180, .resentment = 150},
    {.no = 15, .star = 4, .hp = 212, .atk = 28, .def = 25, .hp_adv = 30, .atk_adv =  9, .def_adv =  7,
     .talents = { 5, 17, 44},  .syn_class = 2, .syn_couple = 18, .syn_target = 21, .bone = 160, .soul = 340, .resentment = 300},
    {.no = 16, .star = 3, .hp = 160, .atk = 25, .def = 15, .hp_adv = 15, .atk_adv =  9, .def_adv =  3,
     .talents = { 1, 29, 34},  .syn_class = 1, .syn_couple = 17, .syn_target = 18, .bone =  30, .soul = 170, .resentment = 160},
    {.no = 17, .star = 3, .hp = 160, .atk = 18, .def = 22, .hp_adv = 15, .atk_adv =  5, .def_adv =  7,
     .talents = { 3, 25, 47},  .syn_class = 1, .syn_couple = 16, .syn_target = 18, .bone =  50, .soul = 250, .resentment = 140},
    {.no = 18, .star = 4, .hp = 212, .atk = 32, .def = 21, .hp_adv = 25, .atk_adv = 11, .def_adv =  6,
     .talents = { 8, 10, 35},  .syn_class = 2, .syn_couple = 15, .syn_target = 21, .bone =  80, .soul = 420, .resentment = 300},
    {.no = 19, .star = 3, .hp = 184, .atk = 23, .def = 23, .hp_adv = 35, .atk_adv =  6, .def_adv =  6,
     .talents = { 9, 20, 34},  .syn_class = 3, .syn_couple =  0, .syn_target =  0, .bone = 190, .soul = 460, .resentment =  70},
    {.no = 20, .star = 4, .hp = 224, .atk = 24, .def = 32, .hp_adv = 35, .atk_adv =  6, .def_adv = 11,
     .talents = {10, 35},      .syn_class = 3, .syn_couple =  0, .syn_target =  0, .bone = 260, .soul = 590, .resentment = 230},
    {.no = 21, .star = 5, .hp = 264, .atk = 38, .def = 28, .hp_adv = 40, .atk_adv = 13, .def_adv =  8,
     .talents = {11, 15},      .syn_class = 3, .syn_couple =  0, .syn_target =  0, .bone = 240, .soul = 760, .resentment = 600},
    {.no = 22, .star = 2, .hp = 120, .atk = 17, .def = 13, .hp_adv = 10, .atk_adv =  5, .def_adv =  3,
     .talents = { 1,  3, 16},  .syn_class = 1, .syn_couple = 23, .syn_target = 24, .bone = 100, .soul = 250, .resentment =  30},
    {.no = 23, .star = 2, .hp = 120, .atk = 11, .def = 19, .hp_adv = 10, .atk_adv =  3, .def_adv =  5,
     .talents = { 7, 22, 43},  .syn_class = 1, .syn_couple = 22, .syn_target = 24, .bone = 250, .soul = 100, .resentment =  30},
    {.no = 24, .star = 3, .hp = 172, .atk = 24, .def = 19, .hp_adv = 25, .atk_adv =  7, .def_adv =  5,
     .talents = { 3,  9, 38},  .syn_class = 2, .syn_couple = 27, .syn_target = 28, .bone = 350, .soul = 350, .resentment =  60},
    {.no = 25, .star = 2, .hp = 120, .atk =  9, .def = 21, .hp_adv = 15, .atk_adv =  2, .def_adv =  5,
     .talents = { 5,  7, 46},  .syn_class = 1, .syn_couple = 26, .syn_target = 27, .bone =  20, .soul = 330, .resentment =  30},
    {.no = 26, .star = 2, .hp = 120, .atk =  8, .def = 22, .hp_adv = 10, .atk_adv =  3, .def_adv =  5,
     .talents = { 3, 23, 25},  .syn_class = 1, .syn_couple = 25, .syn_target = 27, .bone = 200, .soul =  50, .resentment =  50},
    {.no = 27, .star = 3, .hp = 172, .atk = 15, .def = 28, .hp_adv = 25, .atk_adv =  4, .def_adv =  8,
     .talents = {14, 20, 26},  .syn_class = 2, .syn_couple = 24, .syn_target = 28, .bone = 220, .soul = 380, .resentment =  80},
    {.no = 28, .star = 4, .hp = 224, .atk = 22, .def = 35, .hp_adv = 35, .atk_adv =  7, .def_adv = 10,
     .talents = { 5, 44},      .syn_class = 3, .syn_couple =  0, .syn_target =  0, .bone = 570, .soul = 730, .resentment = 140},
};
// clang-format on

}  // namespace

// Reads text_monster_name_arr up to entry 28, so the names must be loaded first. Lookups in
// monster_base_arr have to wait until this has run.
void Monster::set_monster_base_data() {
  // Without this, a second call would append every row again, and makeable_kinds, which walks the
  // whole list, would offer kinds twice.
  monster_base_arr.clear();
  for (const Kind& kind : kinds) {
    // Pushed in catalogue order, so that a kind's position equals its sortt. hp and max_hp take
    // the same value, so an entry stands at full health.
    monster_base_arr.push({.star = kind.star,
                           .sortt = kind.no,
                           .pic = kind.no,
                           .namee = Lang::text_monster_name_arr[kind.no],
                           .hp = kind.hp,
                           .max_hp = kind.hp,
                           .atk = kind.atk,
                           .def = kind.def,
                           .pro_talent_arr = kind.talents,
                           .hp_adv = kind.hp_adv,
                           .atk_adv = kind.atk_adv,
                           .def_adv = kind.def_adv,
                           .syn_class = kind.syn_class,
                           .syn_couple = kind.syn_couple,
                           .syn_target = kind.syn_target,
                           .bone = kind.bone,
                           .soul = kind.soul,
                           .resentment = kind.resentment});
  }
}

List<db_monster_base_stat> Monster::starting_base_stats() {
  // Records are looked up by kind number, so monster_kind_count must be no less than the highest
  // no, 28. can_use keeps its default until the loop below sets it for the starting kinds.
  List<db_monster_base_stat> stats(monster_kind_count, {.num = starting_num + Main::key, .first_time = true});
  for (int kind : starting_kinds) {
    stats[kind].can_use = true;
    stats[kind].first_time = false;
  }
  return stats;
}

}  // namespace tarnwick
