#pragma once

#include "simulation/battle_sounds.hpp"
#include "world/adv.hpp"

// How an adventurer's stay ends.
namespace tarnwick {

// A satisfied adventurer may flee, if it was `standing` as its turn began (normal or afraid); one that is
// dying or leaving gets on with it.
void close_turn(db_adventurer& adv, bool standing, Battle_sounds& sounds);

// Takes those that have walked out, died or vanished off the roster, and books them.
void remove_departed();

}  // namespace tarnwick
