#pragma once

#include "menu/saved_game.hpp"

namespace tarnwick {

// Brings a game that an older release saved up to this one, step by step. Throws Refused where an old
// save is too broken to convert.
void migrate(Saved_game& game, const Old_keys& old);

// Every load numbers the adventurers by their place in the roster, in their head lists too, and counts
// the regular ones afresh.
void renumber_adventurers(Saved_game& game);

// A training room whose trainee is gone, deleted or merged in an edition that left its number behind,
// stands empty, as if the monster had been taken out: a later monster could be given that number again.
void empty_rooms_of_lost_trainees(Saved_game& game);

}  // namespace tarnwick
