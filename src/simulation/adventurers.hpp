#pragma once

#include "simulation/battle_sounds.hpp"

namespace tarnwick {

// Each adventurer in turn chooses or walks, meets what it finds, and perhaps flees or dies.
void move_adventurers(Battle_sounds& sounds);

}  // namespace tarnwick
