#pragma once

#include "world/new_game_settings.hpp"

namespace tarnwick {

// Forgets the game that was running, and builds every catalogue in the current language.
// It comes before each new game and each load.
void init_vars_2();

// Sets up a new game on top of that reset: its dungeon, its goals, its resources and its difficulty.
void init_vars_new_game(const New_game_settings& settings);

// Rebuilds the catalogues after a change of language. The game itself is untouched.
void init_vars_lang();

}  // namespace tarnwick
