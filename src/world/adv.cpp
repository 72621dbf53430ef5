/*
 * Keeps the roster of adventurers and the catalogue of their professions. `init_vars` empties the
 * one and builds the other. An adventurer is held in `adv_arr` and, by its `idd`, in the list of
 * its floor, and `remove_adv` keeps these and the counters in agreement.
 */
#include "world/adv.hpp"

#include <algorithm>

#include "catalogue/equipment.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"

namespace tarnwick {
namespace {

// By `Main::game_level`.
constexpr Slots<double, 6> strengths{{0.5, 1, 1.5, 3, 6, 12}};

struct Profession {
  int no, star, hp, atk, def, hp_adv, atk_adv, def_adv, bone;
};

// clang-format off
constexpr Profession professions[]{
//   no star hp atk def  per level bone
    { 1, 1, 20, 10, 10,  5, 1, 2,  80},
    { 2, 2, 25, 13, 11,  6, 2, 1,  90},
    { 3, 2, 18, 15,  8,  4, 3, 3,  90},
    { 4, 2, 27, 14, 17,  6, 2, 1,  90},
    { 5, 2, 18, 11,  9,  5, 2, 2,  90},
    { 6, 2, 22, 12, 13,  5, 2, 3,  90},
    { 7, 3, 37, 22, 15, 14, 5, 2, 100},
    { 8, 3, 28, 24, 13,  9, 4, 5, 100},
    { 9, 3, 35, 19, 22, 10, 4, 3, 100},
    {10, 3, 30, 20, 18, 10, 3, 4, 100},
    {11, 3, 33, 22, 20, 11, 3, 5, 100},
    {12, 4, 50, 30, 25, 15, 5, 5, 100},
    {13, 2, 25, 12, 12,  7, 2, 2,  90},
    {14, 3, 40, 20, 21, 12, 4, 5, 100},
};
// clang-format on

}  // namespace

// The three lists are read by one index, so they grow, shrink and empty together.
void db_adventurer::push_route(Place place) {
  route_floor.push(place.floor);
  route_x.push(place.x);
  route_y.push(place.y);
}

void db_adventurer::pop_route() {
  const int length = std::max(0, route_length() - 1);
  for (List<int>* list : {&route_floor, &route_x, &route_y}) list->resize(length);
}

void db_adventurer::clear_route() {
  route_floor = route_x = route_y = {};
}

void Adv::init_vars() {
  adv_arr.clear();
  // No floor has a list after this. The lists must be made before anyone is added, since
  // `refresh_floor_people` throws on a floor without one.
  floor_people_no_arr.clear();
  adv_lv_type = adv_num_day = normal_adv_num = adv_resource_multi = adv_wave_num = 0;
  adv_idd = trace_idd = 0;
  set_adv_data();
  adv_unlock_stat_arr = List<bool>(profession_count, Main::version_test_yn);
  adv_unlock_stat_arr[profession::novice] = true;
}

// Rows are pushed in the order of the table, and the catalogue is indexed by profession, so row
// `no` must stand at position `no`. Numbers below 13 become `entrance`, 13 and 14 `dwarf`.
void Adv::set_adv_data() {
  adv_base_arr.clear();
  for (const Profession& row : professions) {
    adv_base_arr.push({.sortt = row.no < profession::dwarf_miner ? Adv_kind::entrance : Adv_kind::dwarf,
                       .pro = row.no,
                       .namee = Lang::text_adv_name_arr[row.no],
                       .star = row.star,
                       .hp = row.hp,
                       .max_hp = row.hp,
                       .atk = row.atk,
                       .def = row.def,
                       .hp_adv = row.hp_adv,
                       .atk_adv = row.atk_adv,
                       .def_adv = row.def_adv,
                       .bone = row.bone});
  }
}

void Adv::apply_difficulty() {
  // Levels count from 1: level 1 gives 0.5 and level 4 gives 3.
  Main::adv_adj_num = strengths[Main::game_level];
}

db_adventurer* Adv::find(int idd) {
  const int index = adv_arr.find([idd](const db_adventurer& adv) { return adv.idd == idd; });
  // Lists count from 1, so an index of 0 means that nobody has this number.
  return index == 0 ? nullptr : &adv_arr[index];
}

// The list is chosen by `at_floor` as it stands now. To move someone, remove them before changing
// `at_floor` and add them after it.
void Adv::refresh_floor_people(Change change, const db_adventurer& adv) {
  List<int>& people = floor_people_no_arr.at(adv.at_floor);
  if (change == Change::add) {
    people.push(adv.idd);
    return;
  }
  for (int index = people.count(); index >= 1; --index) {
    if (people[index] == adv.idd) return people.remove(index);
  }
}

void Adv::remove_adv(int index) {
  // A reference into the roster, so all that reads it must come before `adv_arr.remove`.
  const db_adventurer& adv = adv_arr[index];
  if (adv.eq > 0) Equipment::eq_stat_arr[adv.eq].adv_stock_yn = true;
  refresh_floor_people(Change::remove, adv);
  if (adv.idd == trace_idd) trace_idd = 0;
  if (adv.regular_yn) --normal_adv_num;
  adv_arr.remove(index);
}

// Goes through `remove_adv` so that items, floor lists and counters are put right for each one.
// Taking the last each time leaves the other indexes as they were.
void Adv::clear_adv() {
  while (!adv_arr.empty()) remove_adv(adv_arr.count());
}

}  // namespace tarnwick
