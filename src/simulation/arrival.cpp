/*
 * Settles what happens to an adventurer at the centre of an area. A room without `destroy_yn`
 * meets it through `encounter`, one with it is battered by `strike_room`, and an adventurer that
 * is alive, empty-handed and not kept busy takes the item through `steal_item`. `battle_cd_time`
 * on the adventurer spaces its blows at a room. Theft and the breaking of a room both take the
 * item off the cell through `lift_item`.
 */
#include "simulation/arrival.hpp"

#include <algorithm>

#include "catalogue/equipment.hpp"
#include "catalogue/room_contents.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "simulation/fights.hpp"
#include "simulation/traps.hpp"
#include "world/items.hpp"

namespace tarnwick {
namespace {

constexpr int room_damage = 10;  // of one blow, whoever strikes it

// True if something in the room has kept the adventurer busy.
bool encounter(db_adventurer& adv, Room_kind kind, Battle_sounds& sounds) {
  const Room_contents room = contents_of(kind);
  bool busy = false;
  if (room.monster_slots > 0) busy |= fight_monsters(adv, room.monster_slots, sounds);
  if (room.facility != Facility_kind::none) busy |= spring_trap(adv, room.facility, sounds);
  // A dog needs a living target, whereas the trap above is sprung even on one that the monsters
  // have just felled.
  if (room.dogs != Dog_kind::none && adv.hp > 0) busy |= fight_dog(adv, sounds);
  return busy;
}

// Takes the area's item off it, and returns its number or 0.
int lift_item(Place place) {
  const int eq = take_item_off(place);
  if (eq != 0 && place.floor == Dungeon::now_floor) events().item_removed(place);
  return eq;
}

// The room stays where it is, useless, until something is built over it.
void break_room(Place place) {
  const Room_kind kind = Dungeon::cell(place).area_sort;
  lift_item(place);
  Dungeon::set_dungeon_area_data(Change::remove, place.floor, kind);
  if (kind == Room_kind::core) {
    Dungeon::receive_yn = false;
    events().core_broken();
  }
  events().make_new_hint(Hint_kind::room_destroyed, Lang::text_hint_room_destroyed, number_of(kind), place);
}

void strike_room(db_adventurer& adv, Battle_sounds& sounds) {
  db_dungeon& cell = Dungeon::cell_of(adv);
  adv.battle_cd_time = Adv::battle_cd_time;
  // Stopping at 0 lets the test below catch the last blow: from 25 the room falls to 15, 5 and 0.
  // `meet_area` strikes only above 0, so a broken room is not broken again.
  cell.room_hp = std::max(cell.room_hp - room_damage, 0);
  if (cell.room_hp == 0) {
    sounds.note_broken_room();
    break_room(place_of(adv));
  }
  sounds.raise(Battle_sound::room_atk, adv);
  if (is_shown(adv)) events().room_struck(place_of(adv));
}

void steal_item(db_adventurer& adv) {
  adv.eq = lift_item(place_of(adv));
  Equipment::eq_stat_arr[adv.eq].have_yn = false;

  const int gain = percent_of(adv.max_hp, Equipment::item(adv.eq).c_hp);
  add_to(adv.max_hp, gain);
  add_to(adv.hp, gain);
  adv.hp = std::min(adv.hp, adv.max_hp);

  events().make_new_hint(Hint_kind::item_stolen, Lang::text_hint_eq_stolen, adv.eq, {});
  if (is_shown(adv)) events().adventurer_changed(adv);
}

}  // namespace

void meet_area(db_adventurer& adv, Battle_sounds& sounds) {
  // Only one that stays has to wait: at a `run_speed` of 2, a cooldown of 6 becomes 4, then 2, and
  // then ends with a blow. Moving on clears it.
  const bool waiting = adv.now_dir == Direction::stay && adv.battle_cd_time > Main::run_speed;
  adv.battle_cd_time = waiting ? adv.battle_cd_time - Main::run_speed : 0;

  const db_dungeon& cell = Dungeon::cell_of(adv);
  if (!cell.destroy_yn) {
    if (encounter(adv, cell.area_sort, sounds)) return;
  } else if (cell.room_hp > 0 && !waiting) {
    strike_room(adv, sounds);
  }
  if (adv.hp > 0 && adv.eq == 0 && cell.eq != 0) steal_item(adv);
}

}  // namespace tarnwick
