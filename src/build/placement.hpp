#pragma once

#include <vector>

#include "catalogue/place.hpp"
#include "shell/room_kind.hpp"

// Ordering rooms on the map, and taking orders back. Both ask for the map's redraw themselves.
namespace tarnwick {

// Why a room cannot be ordered. Each value is the number of the hint that says so.
enum class Refusal {
  too_dear = 1,
  stairs_in_hard_stone = 3,
  needs_soil = 5,
  only_one_in_dungeon = 6,
  hard_stone = 7,
  already_ordered = 9,
  deepest_floor = 12,
  entrance = 13,
  second_exit = 14,
  room_above = 15,
  room_below = 16,
  water = 17,
  order_above = 18,
  only_one_on_floor = 19,
  bad_ground_below = 23,
  bad_ground_above = 24,
  order_below = 30,
  not_beside_throne = 66,
};
using Refusals = std::vector<Refusal>;

// Pays for a room of `kind` and queues it. If any refusals come back, nothing has changed, and their hints
// are to be shown in that order. If none do, the map plays `Sud::cancel_sound` and starts tutorial 4.
Refusals place_order(Room_kind kind, Place place);

// Drops the order on an area, refunds it in full and sends its worker home. False if there was none.
// Either way there is no sound and no hint.
bool cancel_order(Place place);

}  // namespace tarnwick
