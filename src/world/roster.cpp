/*
 * Moves monsters through their life: made, placed, sent to reserve, revived, merged and deleted.
 * The roster, each cell's have_monster_yn_arr and a training room's target_no describe the same
 * placement, so place_monster and send_to_reserve update them together. Deletion and synthesis
 * build on those two steps rather than touching the cells themselves.
 */
#include "world/roster.hpp"

#include <algorithm>
#include <cstdint>

#include "shell/arithmetic.hpp"
#include "world/facilities.hpp"
#include "world/gauges.hpp"

namespace tarnwick {
namespace {

// If the room at `place` is a training room, drops its cycle and gives it monster `no`, or 0 for none.
void set_pupil(Place place, int no) {
  if (!is_training(contents_of(Dungeon::cell(place).area_sort).facility)) return;
  for (db_facility& room : facilities_at(place)) {
    room.running_yn = false;
    room.running_time = 0;
    room.target_no = no;
  }
}

void relocate(db_monster& monster, Place place, int slot) {
  // Taken before the move and applied after it, so the share of hit points survives if the new
  // place changes the full amount.
  const double hp_rate = Monster::count_hp_rate(monster);
  move_to(monster, place);
  monster.at_order = slot;
  Monster::reset_hp(monster, hp_rate);
}

void enlist(int kind) {
  Dungeon::dungeon_force_count(Change::add, Monster::get_monster_value(kind));
}

}  // namespace

List<int> makeable_kinds() {
  List<int> kinds;
  for (const db_monster& kind : Monster::monster_base_arr) {
    if (kind.syn_class == Monster::made_syn_class && Monster::monster_base_stat_arr[kind.sortt].can_use) {
      kinds.push(kind.sortt);
    }
  }
  return kinds;
}

Making make_monster(int kind) {
  const Cost price = Monster::monster_base_arr[kind].price();
  // The roster counts as full only for a player who could pay; otherwise the answer is
  // need_more_resource, even at the limit.
  if (Monster::monster_arr.count() >= Monster::limit_monster && price.affordable())
    return Making::roster_full;
  if (!price.try_pay()) return Making::need_more_resource;

  enlist(kind);
  add_to(Main::monster_create, 1);
  return Making::done;
}

db_monster* monster_at(Place place, int slot) {
  const int index = Monster::monster_arr.find(
      [&](const db_monster& one) { return place_of(one) == place && one.at_order == slot; });
  // Lists count from 1, so 0 means that nothing was found.
  return index == 0 ? nullptr : &Monster::monster_arr[index];
}

void send_to_reserve(db_monster& monster) {
  if (!monster.placed()) return;
  // The old place has to be used before relocate, which overwrites it along with the slot.
  show_area(place_of(monster));
  set_pupil(place_of(monster), 0);
  Dungeon::cell_of(monster).have_monster_yn_arr[monster.at_order] = false;
  relocate(monster, Place{}, 0);
}

void place_monster(db_monster& monster, Place place, int slot) {
  // Leaving first means that a monster put back into its own slot is not found as the holder
  // below. The holder's leaving clears the flag and the pupil, so both are written after it.
  send_to_reserve(monster);
  if (db_monster* holder = monster_at(place, slot)) send_to_reserve(*holder);
  relocate(monster, place, slot);
  // A dead monster holds its slot, but the flag stays false until revive_monster sets it.
  Dungeon::cell(place).have_monster_yn_arr[slot] = monster.alive();
  set_pupil(place, monster.no);
  show_area(place);
}

Cost instant_revival_cost(const db_monster& monster) {
  // Half the price for each level, less the talent's percentage, in doubles and in that order:
  // 325 x 0.7 comes to 227.4999... and costs 227.
  const double half_lv = monster.lv / 2.0;
  // cheap_revival is not rolled, so asking again gives the same cost for an unchanged monster.
  const double kept = 1 - Func_talent::judge_talent_sort(Talent_sort::cheap_revival, monster) / 100.0;
  const auto revival = [=](int price) { return round_half_up(price * half_lv * kept); };
  const Cost price = monster.price();
  return {revival(price.bone), revival(price.soul), revival(price.resentment)};
}

bool revive_monster(db_monster& monster, const Cost& cost) {
  if (!cost.try_pay()) return false;
  monster.hp = Monster::full_hp(monster);
  monster.running_time = 0;
  if (monster.placed()) Dungeon::cell_of(monster).have_monster_yn_arr[monster.at_order] = true;
  show_gauge(monster);
  return true;
}

void delete_monster(int index) {
  db_monster& monster = Monster::monster_arr[index];
  Dungeon::dungeon_force_count(Change::remove, monster);
  send_to_reserve(monster);
  // Comes last, because `monster` refers into this list.
  Monster::monster_arr.remove(index);
}

bool can_synthesise(const db_monster& monster) {
  return monster.lv >= Monster::synthesis_lv && monster.syn_target > 0 && monster.alive();
}

bool can_synthesise(const db_monster& monster, const db_monster& first) {
  return can_synthesise(monster) && monster.syn_couple == first.sortt;
}

void synthesise(int first_index, int second_index) {
  // Read before either partner is deleted. The new monster joins at the end, so both indexes still
  // hold.
  enlist(Monster::monster_arr[first_index].syn_target);
  // The higher index goes first, since removal moves up those behind: with 3 and 5, deleting 3
  // first would turn 5 into 4.
  delete_monster(std::max(first_index, second_index));
  delete_monster(std::min(first_index, second_index));
}

int daily_food_balance() {
  constexpr int food_per_farm = Func::farm_food * Main::game_timer_day / Func::farm_restore_time;
  int balance = 0;
  for (const db_facility& farm : Func::farm_arr) {
    if (Dungeon::cell_of(farm).room_hp > 0) balance += food_per_farm;
  }
  // The dead and those in reserve eat as well.
  for (const db_monster& monster : Monster::monster_arr) balance -= monster.star;
  return balance;
}

}  // namespace tarnwick
