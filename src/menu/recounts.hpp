#pragma once

#include "menu/saved_game.hpp"

namespace tarnwick {

// Every load counts afresh what play keeps as a total of the records, and takes none of the totals that
// the slot stores on trust: the force, what the rooms and items give their areas, the items'
// reputation, which slots hold a living monster, whom each training room trains, and the count of
// regular adventurers. Throws Refused where the records add up to more than the game can count.
void recount_totals(Saved_game& game);

}  // namespace tarnwick
