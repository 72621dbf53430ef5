#pragma once

#include "menu/saved_game.hpp"

namespace tarnwick {

// Throws Refused unless every table has its length and every number that the game indexes, places or
// divides by lies where the game can use it.
void check_soundness(const Saved_game& game);

}  // namespace tarnwick
