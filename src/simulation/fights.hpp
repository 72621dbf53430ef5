#pragma once

#include "simulation/battle_sounds.hpp"
#include "world/adv.hpp"

namespace tarnwick {

// Each living monster in the adventurer's area, up to `most`, strikes it and is struck back.
// True if they still hold the area afterwards.
bool fight_monsters(db_adventurer& adv, int most, Battle_sounds& sounds);

// So does the first dog there that is alive and let out. True if there was one.
bool fight_dog(db_adventurer& adv, Battle_sounds& sounds);

// Takes `damage` from an adventurer, which flinches or starts to die.
void wound(db_adventurer& adv, int damage);

}  // namespace tarnwick
