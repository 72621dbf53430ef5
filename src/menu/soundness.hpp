#pragma once

#include "menu/saved_game.hpp"

namespace tarnwick {

// Throws Refused unless every table has its length, every number lies where play can take it on from,
// and no two records contradict each other. It admits all that play reaches, so that every game that
// loads saves again; the totals that the records make are counted before it (`recount_totals`).
void check_soundness(const Saved_game& game);

}  // namespace tarnwick
