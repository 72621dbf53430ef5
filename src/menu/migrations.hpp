#pragma once

#include "menu/saved_game.hpp"

namespace tarnwick {

// Brings a game that an older release saved up to this one, step by step. Throws Refused where an old
// save is too broken to convert.
void migrate(Saved_game& game, const Old_keys& old);

// Every load numbers the adventurers by their place in the roster, in their head lists too. Throws
// Refused where two share a number or a head list names a stranger: the checks that follow rely on it.
void renumber_adventurers(Saved_game& game);

}  // namespace tarnwick
