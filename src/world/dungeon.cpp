/*
 * Resets the dungeon's shared state, bounds the places in play, and stores where the throne and
 * the core are.
 */
#include "world/dungeon.hpp"

#include "shell/lang.hpp"

namespace tarnwick {

// Leaves the grid empty with `max_floor` already at 2, and keeps the old width and height, so
// floors must be rolled before `cell` is used.
void Dungeon::init_vars() {
  dungeon_arr.clear();
  terrain_content_arr.clear();
  max_floor = now_floor = 2;
  limit_floor = starting_limit_floor;
  dungeon_name = Lang::text_dungeon_name;
  dungeon_reputation = dungeon_force = 0;
  set_throne_place(starting_throne_place);
  set_core_place(starting_core_place);
  receive_yn = true;
}

bool Dungeon::in_play(Place place) {
  return place.floor >= 1 && place.floor <= max_floor && place.x >= 1 && place.x <= dungeon_width &&
         place.y >= 1 && place.y <= dungeon_height;
}

void Dungeon::set_throne_place(Place place) {
  throne_at_floor = place.floor;
  throne_at_x = place.x;
  throne_at_y = place.y;
}

void Dungeon::set_core_place(Place place) {
  core_at_floor = place.floor;
  core_at_x = place.x;
  core_at_y = place.y;
}

}  // namespace tarnwick
