#pragma once

#include "support/harness.hpp"

// The way from the title into a game, by clicks alone. Each throws if it does not find what it clicks.
namespace tarnwick {

// Through the wizard, in which it chooses `settings`, and past the story. The game is then paused.
// The settings must be ones that the wizard offers, and the wizard must still have its first values.
void click_into_new_game(Harness& game, const New_game_settings& settings = {});

// Through the load list.
void click_into_saved_game(Harness& game, int slot);

}  // namespace tarnwick
