#pragma once

#include "shell/main_state.hpp"

namespace tarnwick {

// What a goal measures, as it stands now.
int goal_value(Goal goal);

// Of goal slot 1 to 3. An empty slot counts as reached.
bool goal_reached(int slot);

// Marks the goals as met, once in a game, when all are reached at the same time.
void check_goals();

}  // namespace tarnwick
