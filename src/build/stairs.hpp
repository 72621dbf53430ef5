#pragma once

#include <vector>

#include "catalogue/place.hpp"
#include "shell/room_kind.hpp"

// Stairs are built and removed together with their other ends, on the floors above and below.
namespace tarnwick {

// The rest of the staircase that the area at `place` is part of: none, one or two areas.
std::vector<Place> stair_partners(Place place);

// The areas that become the other ends of a room of `kind` at `place`, the upper one first.
std::vector<Place> new_stair_partners(Room_kind kind, Place place);

}  // namespace tarnwick
