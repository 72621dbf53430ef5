/*
 * Sets up game state for tests through the world's own functions, without playing up to it.
 * add_monster and add_adventurer return references, so a test can go on changing the same object,
 * or pass the monster straight to station.
 */
#include "support/staging.hpp"

#include <limits>
#include <utility>

#include "build/construction.hpp"
#include "catalogue/equipment.hpp"
#include "world/roster.hpp"

namespace tarnwick {

void set_resources(int amount) {
  for (int slot = 1; slot <= resource_count; ++slot) Main::set_r_value(Resource{slot}, amount);
}

Place build(Room_kind kind, Place place) {
  Dungeon::cell(place).set_terrain(Terrain::soil);
  Build_room_click::build_room(kind, place);
  return place;
}

void grow(db_monster& monster, int lv) {
  // One call for each missing level: from 1 to 4 makes three, and a monster already at `lv` or
  // above gets none.
  for (int level = monster.lv; level < lv; ++level)
    Monster::get_pure_expp(monster, std::numeric_limits<int>::max());
}

db_monster& add_monster(int kind, int lv) {
  db_monster& monster = Monster::get_monster_value(kind);
  Dungeon::dungeon_force_count(Change::add, monster);
  grow(monster, lv);
  return monster;
}

db_monster& station(db_monster& monster, Place place, int slot) {
  place_monster(monster, place, slot);
  return monster;
}

void own_item(int eq) {
  Equipment::eq_stat_arr[eq] = {.know_yn = true, .have_yn = true};
}

db_adventurer& add_adventurer(Place place) {
  db_adventurer& adv = Adv::get_adv_data(Adv_kind::entrance, Dungeon::entrance, true);
  // The exchange zeroes the item number and hands the old one to the index, so the adventurer
  // loses its item and that item is marked as in stock.
  if (adv.eq != 0) Equipment::eq_stat_arr[std::exchange(adv.eq, 0)].adv_stock_yn = true;
  adv.escape_yn = false;

  // Removed before move_to and added after it, so that each call meets the adventurer at the right
  // place.
  Adv::refresh_floor_people(Change::remove, adv);
  move_to(adv, place);
  Adv::refresh_floor_people(Change::add, adv);
  adv.max_floor = place.floor;
  adv.clear_route();
  adv.push_route(place);
  Adv::make_adv_know(adv, 0, place.floor + 1);
  adv.know_yn_arr.mark(place);
  return adv;
}

}  // namespace tarnwick
