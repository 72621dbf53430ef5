#pragma once

#include "simulation/battle_sounds.hpp"
#include "world/adv.hpp"

namespace tarnwick {

// An adventurer that has reached the centre of an area, or stays there, meets what the room holds or
// batters the room itself. If nothing keeps it busy, it takes the item that lies there.
void meet_area(db_adventurer& adv, Battle_sounds& sounds);

}  // namespace tarnwick
