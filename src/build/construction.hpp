#pragma once

#include "catalogue/place.hpp"
#include "shell/room_kind.hpp"

namespace tarnwick {

enum class Collapse { small = 1, large };

// Turning an area into another room.
struct Build_room_click {
  // Takes away the room at `place` with all that it holds, and makes a room of `kind` there. Stairs come
  // and go with their other ends, and on the deepest floor open a new one. The queue is left alone.
  static void build_room(Room_kind kind, Place place);

  // Turns a walkable area of some floor to rubble, and if large perhaps those around it too.
  // Adventurers in them die. The entrance, and areas that are ordered or reserved, are spared.
  static void collapse_event(Collapse size);
};

}  // namespace tarnwick
