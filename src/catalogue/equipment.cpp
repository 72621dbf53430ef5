/*
 * Holds the table of items and tracks who has each one in the current game. The fixed rows in
 * `items` carry no names, so `set_eq_data` copies them and adds names in the current language.
 * Ownership lives in a separate list under the same item numbers, so the catalogue can be rebuilt
 * without disturbing a game. The `effect` lookups let callers pick a field by its code.
 */
#include "catalogue/equipment.hpp"

#include "shell/lang.hpp"
#include "shell/main_state.hpp"

namespace tarnwick {
namespace {

constexpr int starting_item = 1;
// Assigned as a whole record, this also takes the item out of the adventurers' pool and sets its
// place to nowhere, since those fields keep their defaults.
constexpr db_equipment_stat owned{.know_yn = true, .have_yn = true};

// clang-format off
const List<db_equipment> items{
    {.star = 1, .d_plus_damage = 10, .a_atk = 1, .a_def = 1, .a_plus_damage = 10},
    {.star = 1, .d_resource = 10, .a_atk = 1, .a_def = 1, .a_plus_damage = 10},
    {.star = 1, .d_restore = 10, .a_atk = 2, .a_plus_damage = 10},
    {.star = 1, .t_restore = 10, .a_atk = 1, .a_def = 2, .a_t_minu_damage = 10},
    {.star = 1, .t_resource = 10, .a_atk = 2, .a_def = 1, .a_minu_damage = 10},
    {.star = 1, .t_plus_damage = 10, .a_atk = 3, .a_hp = 10},
    {.star = 1, .c_exp = 10, .a_def = 3, .a_dead = 1},
    {.star = 1, .c_plus_damage = 10, .a_atk = 1, .a_def = 2, .a_t_minu_damage = 10},
    {.star = 1, .c_minu_damage = 10, .a_atk = 1, .a_def = 2, .a_minu_damage = 10},
    {.star = 1, .c_atk = 1, .c_def = 1, .a_atk = 2, .a_def = 2, .a_hp = 10},
    {.star = 2, .d_plus_damage = 15, .a_def = 4, .a_dead = 5},
    {.star = 2, .d_resource = 15, .a_atk = 3, .a_def = 2, .a_hp = 15},
    {.star = 2, .d_restore = 15, .a_atk = 3, .a_def = 2, .a_t_minu_damage = 15},
    {.star = 2, .t_resource = 15, .a_atk = 2, .a_def = 3, .a_minu_damage = 15},
    {.star = 2, .t_restore = 15, .a_def = 5, .a_plus_damage = 15},
    {.star = 2, .t_plus_damage = 15, .a_atk = 4, .a_def = 1, .a_dead = 1, .a_t_minu_damage = 10},
    {.star = 2, .c_minu_damage = 15, .a_atk = 2, .a_def = 3, .a_plus_damage = 10, .a_minu_damage = 10},
    {.star = 2, .c_plus_damage = 15, .a_atk = 4, .a_def = 2, .a_hp = 10},
    {.star = 3, .c_exp = 20, .a_atk = 4, .a_def = 3, .a_t_minu_damage = 20},
    {.star = 3, .c_atk = 2, .c_def = 2, .a_atk = 4, .a_def = 3, .a_minu_damage = 20},
    {.star = 3, .c_plus_damage = 10, .c_minu_damage = 10, .a_atk = 1, .a_def = 6, .a_plus_damage = 20},
    {.star = 3, .t_restore = 10, .t_resource = 10, .a_atk = 4, .a_def = 3, .a_hp = 20},
    {.star = 3, .d_restore = 10, .d_resource = 10, .a_atk = 5, .a_def = 3, .a_minu_damage = 15, .a_vampire = 20},
    {.star = 3, .t_plus_damage = 15, .d_plus_damage = 15, .a_atk = 5, .a_def = 3, .a_plus_damage = 15, .a_vampire = 20},
    {.star = 4, .c_atk = 3, .c_def = 3, .a_atk = 7, .a_def = 2, .a_hp = 25, .a_plus_damage = 15},
    {.star = 4, .c_minu_damage = 15, .a_atk = 6, .a_def = 3, .a_t_minu_damage = 30},
    {.star = 4, .t_plus_damage = 15, .t_restore = 15, .a_atk = 7, .a_def = 2, .a_minu_damage = 30},
    {.star = 4, .d_plus_damage = 15, .d_restore = 15, .a_atk = 5, .a_def = 4, .a_hp = 15, .a_minu_damage = 15},
    {.star = 5, .c_atk = 4, .c_def = 4, .a_atk = 6, .a_def = 4, .a_hp = 30, .a_plus_damage = 20},
    {.star = 5, .c_exp = 30, .c_plus_damage = 20, .a_atk = 6, .a_def = 4, .a_hp = 30, .a_dead = 3},
};
// clang-format on

}  // namespace

int db_equipment::effect(Effect code) const {
  // Pointers to members, in the order of `Effect`: `t_restore` is code 11 and so must stand
  // eleventh. A new effect needs its field at the matching position here, or later codes would
  // read the wrong bonus.
  static constexpr Slots<int db_equipment::*, effect_count> fields{
      {&db_equipment::c_atk, &db_equipment::c_def, &db_equipment::c_hp, &db_equipment::c_exp,
       &db_equipment::c_plus_damage, &db_equipment::c_minu_damage, &db_equipment::c_dead,
       &db_equipment::c_vampire, &db_equipment::c_recover, &db_equipment::t_plus_damage,
       &db_equipment::t_restore, &db_equipment::t_resource, &db_equipment::d_plus_damage,
       &db_equipment::d_restore, &db_equipment::d_resource}};
  return this->*fields[code];
}

// The type of the code picks the overload, and the same number means different things in the two:
// 1 is `c_atk` above but `a_atk` here. Item 23 gives 10 for `Effect::d_restore` and 20 for
// `Carrier_effect::a_vampire`.
int db_equipment::effect(Carrier_effect code) const {
  static constexpr Slots<int db_equipment::*, carrier_effect_count> fields{
      {&db_equipment::a_atk, &db_equipment::a_def, &db_equipment::a_hp, &db_equipment::a_plus_damage,
       &db_equipment::a_minu_damage, &db_equipment::a_dead, &db_equipment::a_vampire,
       &db_equipment::a_t_minu_damage}};
  return this->*fields[code];
}

void Equipment::init_vars() {
  set_eq_data();
  eq_stat_arr = starting_stats();
  // This has to follow the normal start, which it overwrites so that the player owns every item.
  if (Main::version_test_yn) {
    for (db_equipment_stat& stat : eq_stat_arr) stat = owned;
  }
}

List<db_equipment_stat> Equipment::starting_stats() {
  List<db_equipment_stat> stats(item_count, {.adv_stock_yn = true});
  // Replacing the record clears `adv_stock_yn`. Setting `have_yn` alone would leave the item with
  // the player and in the pool at once.
  stats[starting_item] = owned;
  return stats;
}

void Equipment::set_eq_data() {
  // The copy wipes the names along with the rest, so the loop must run after it. `eq_stat_arr` is
  // not touched.
  eq_arr = items;
  for (int eq = 1; eq <= item_count; ++eq) eq_arr[eq].namee = Lang::text_eq_name_arr[eq];
}

const db_equipment& Equipment::item(int eq) {
  // Static, so the reference handed out stays valid. Callers can add up effects without testing
  // for 0 first, but its `star` is 0, outside the range of real items.
  static const db_equipment nothing;
  return eq == 0 ? nothing : eq_arr[eq];
}

}  // namespace tarnwick
