/*
 * Sets a cell's room or terrain together with the fields that follow from it, so that kind, hit
 * points and walkability agree.
 */
#include "world/cell.hpp"

#include "catalogue/room.hpp"

namespace tarnwick {

void db_dungeon::set_room(Room_kind kind) {
  const db_room& room = Room::area_arr[kind];
  area_sort = kind;
  destroy_yn = room.destroy_yn;
  room_hp = room.room_hp;
  room_max_hp = room.room_max_hp;
  room_walk_yn = is_walkable(kind);
}

void db_dungeon::set_terrain(Terrain terrain) {
  area_floor_sort = terrain;
  terrain_walk_yn = terrain != Terrain::water;
}

}  // namespace tarnwick
