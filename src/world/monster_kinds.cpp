// The catalogue of monster kinds, and what a game knows of each.

#include "shell/lang.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

constexpr int starting_num = 9999;

struct Kind {
  int no, star, hp, atk, def, hp_adv, atk_adv, def_adv;
  List<int> talents;
  int syn_class, syn_couple, syn_target, bone, soul, resentment;
};

// clang-format off
const List<Kind> kinds{
//   no star hp atk def   per level       talents   synthesis   bone soul resentment
    { 1, 1,  80, 10, 10, 10,  2,  1, { 7, 16, 34}, 1,  2,  3,  50, 200,   0},
    { 2, 1,  80,  7, 13,  5,  1,  3, { 1,  9, 28}, 1,  1,  3,  90,  60,  20},
    { 3, 2, 132, 14, 19, 20,  3,  5, { 9, 34, 42}, 2,  6, 19, 140, 260,  20},
    { 4, 1,  80, 12,  8,  5,  2,  2, {25, 31, 46}, 1,  5,  6,  20,  80,  30},
    { 5, 1,  80, 14,  6, 10,  2,  1, { 1,  3, 25}, 1,  4,  6,  30, 120,  20},
    { 6, 2, 132, 20, 13, 20,  5,  3, { 5, 14, 41}, 2,  3, 19,  50, 200,  50},
    { 7, 2, 120, 15, 15, 10,  4,  4, { 7, 14, 22}, 1,  8,  9,  50, 150,  60},
    { 8, 2, 120, 13, 17, 15,  2,  5, { 1,  9, 40}, 1,  7,  9,  90, 160,  50},
    { 9, 3, 172, 20, 23, 25,  5,  7, { 5, 10, 19}, 2, 12, 20, 150, 300, 110},
    {10, 2, 120, 17, 13, 10,  5,  3, {16, 22, 28}, 1, 11, 12,  60, 140,  60},
    {11, 2, 120, 10, 20, 15,  1,  6, { 7, 40, 46}, 1, 10, 12,  70, 130,  60},
    {12, 3, 172, 24, 19, 25,  7,  5, { 3,  8, 22}, 2,  9, 20, 110, 290, 120},
    {13, 3, 160, 13, 27, 25,  3,  7, { 3, 15, 19}, 1, 14, 15,  90, 160, 150},
    {14, 3, 160, 25, 15, 20,  7,  4, {10, 40, 43}, 1, 13, 15,  70, 180, 150},
    {15, 4, 212, 28, 25, 30,  9,  7, { 5, 17, 44}, 2, 18, 21, 160, 340, 300},
    {16, 3, 160, 25, 15, 15,  9,  3, { 1, 29, 34}, 1, 17, 18,  30, 170, 160},
    {17, 3, 160, 18, 22, 15,  5,  7, { 3, 25, 47}, 1, 16, 18,  50, 250, 140},
    {18, 4, 212, 32, 21, 25, 11,  6, { 8, 10, 35}, 2, 15, 21,  80, 420, 300},
    {19, 3, 184, 23, 23, 35,  6,  6, { 9, 20, 34}, 3,  0,  0, 190, 460,  70},
    {20, 4, 224, 24, 32, 35,  6, 11,     {10, 35}, 3,  0,  0, 260, 590, 230},
    {21, 5, 264, 38, 28, 40, 13,  8,     {11, 15}, 3,  0,  0, 240, 760, 600},
    {22, 2, 120, 17, 13, 10,  5,  3, { 1,  3, 16}, 1, 23, 24, 100, 250,  30},
    {23, 2, 120, 11, 19, 10,  3,  5, { 7, 22, 43}, 1, 22, 24, 250, 100,  30},
    {24, 3, 172, 24, 19, 25,  7,  5, { 3,  9, 38}, 2, 27, 28, 350, 350,  60},
    {25, 2, 120,  9, 21, 15,  2,  5, { 5,  7, 46}, 1, 26, 27,  20, 330,  30},
    {26, 2, 120,  8, 22, 10,  3,  5, { 3, 23, 25}, 1, 25, 27, 200,  50,  50},
    {27, 3, 172, 15, 28, 25,  4,  8, {14, 20, 26}, 2, 24, 28, 220, 380,  80},
    {28, 4, 224, 22, 35, 35,  7, 10,     { 5, 44}, 3,  0,  0, 570, 730, 140},
};
// clang-format on

}  // namespace

void Monster::set_monster_base_data() {
  monster_base_arr.clear();
  for (const Kind& kind : kinds) {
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
  List<db_monster_base_stat> stats(monster_kind_count, {.num = starting_num + Main::key, .first_time = true});
  for (int kind : starting_kinds) {
    stats[kind].can_use = true;
    stats[kind].first_time = false;
  }
  return stats;
}

}  // namespace tarnwick
