/*
 * Replaces the room of an area in two steps: `clear_area` undoes all that hangs on the old room,
 * then `build_new_room` sets the new kind and what comes with it. The first step reads the old
 * kind from the cell, so it must run before the second overwrites it. Stairs, and a throne with
 * its core, reach beyond their own area, so other cells can change too.
 */
#include "build/construction.hpp"

#include "build/stairs.hpp"
#include "build/work_orders.hpp"
#include "shell/arithmetic.hpp"
#include "world/events.hpp"
#include "world/facilities.hpp"
#include "world/items.hpp"
#include "world/monster.hpp"
#include "world/walking.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

void set_room(Place place, Room_kind kind) {
  Dungeon::cell(place).set_room(kind);
  if (place.floor == Dungeon::now_floor) events().refresh_map();
}

// Empties an area whose room cannot outlast the one being cleared. It holds nothing, and no longer counts.
void remove_dependent_room(Place place) {
  set_room(place, Room_kind::open_floor);
  add_to(Main::room_build_num, -1);
}

void send_monsters_to_reserve(Place place) {
  for (db_monster& monster : Monster::monster_arr) {
    if (place_of(monster) != place) continue;
    // An empty `Place` stands for the reserve.
    move_to(monster, Place{});
    monster.at_order = 0;
  }
}

// Takes away all that the room at `place` holds, gives and carries with it.
void clear_area(Place place) {
  db_dungeon& cell = Dungeon::cell(place);
  send_monsters_to_reserve(place);
  remove_facilities(place);
  for (const Place partner : stair_partners(place)) {
    remove_dependent_room(partner);
    Dungeon::cell(partner).build_stat = Build_stat::none;
  }
  // The core must stand beside the throne, so it goes when the throne does.
  if (cell.area_sort == Room_kind::throne && Dungeon::has_core()) {
    remove_dependent_room(Dungeon::core_place());
    Dungeon::set_core_place({});
  }
  if (cell.area_sort == Room_kind::core) {
    Dungeon::set_core_place({});
    Dungeon::receive_yn = false;
  }

  take_item_off(place);
  // A broken room lost its effects as it broke.
  if (cell.room_hp > 0) Dungeon::set_dungeon_area_data(Change::remove, place.floor, cell.area_sort);
  cell.open_dir_yn_arr = {{true, true, true, true}};
  cell.have_monster_yn_arr = {};
}

// Brings the spare floor into play, and rolls the next spare one.
void open_floor_below() {
  // One floor below the deepest is kept ready. With `max_floor` at 3, floor 4 comes into play as
  // it was rolled before, and floor 5 is rolled.
  ++Dungeon::max_floor;
  Dungeon::set_dungeon(Dungeon::max_floor + 1, Dungeon::max_floor + 1);
  events().refresh_floors();
}

void join_stairs(Room_kind kind, Place place) {
  for (const Place partner : new_stair_partners(kind, place)) {
    // Stairs down from the deepest floor end on the spare one, which must be in play before its
    // cell is changed.
    if (partner.floor > Dungeon::max_floor) open_floor_below();
    // The other end faces back: stairs down on floor 2 put stairs up on floor 3.
    set_room(partner, partner.floor < place.floor ? Room_kind::stairs_down : Room_kind::stairs_up);
    Dungeon::cell(partner).build_stat = Build_stat::none;
    add_to(Main::room_build_num, 1);
  }
}

void install_core(Place place) {
  Dungeon::set_core_place(place);
  Dungeon::receive_yn = true;
  for (db_work_devil& worker : Work_devil::work_devil_arr) {
    // Only idle workers are sent to the new core; the others keep their state.
    if (worker.work_stat != Work_stat::idle) continue;
    worker.work_stat = Work_stat::homesick;
    turn_to_centre(worker);
  }
}

void build_new_room(Room_kind kind, Place place) {
  set_room(place, kind);
  // Bare floor and stone do not count as rooms.
  if (kind != Room_kind::open_floor && kind != Room_kind::stone_block) add_to(Main::room_build_num, 1);
  Dungeon::set_dungeon_area_data(Change::add, place.floor, kind);
  add_facilities(place);
  join_stairs(kind, place);
  if (kind == Room_kind::throne) Dungeon::set_throne_place(place);
  if (kind == Room_kind::core) install_core(place);
}

}  // namespace

void Build_room_click::build_room(Room_kind kind, Place place) {
  db_dungeon& cell = Dungeon::cell(place);
  cell.build_stat = Build_stat::none;
  cell.build_counter_b = 0;
  clear_area(place);
  build_new_room(kind, place);
  // Counted again only now, when the cells show the new room.
  Build_click::recount_throne_and_core();
  events().room_built();
}

}  // namespace tarnwick
