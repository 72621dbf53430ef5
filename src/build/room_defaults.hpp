#pragma once

#include "catalogue/doggy.hpp"

// The player's choices for what new trap rooms and kennels start with. A room takes them as they stand
// when it is finished.
namespace tarnwick {

enum class Room_default { trap_lv = 1, flame_trap_lv, doggy_num, doggy_2_num };

int default_of(Room_default which);

// Raises a default by `step`, or with a negative one lowers it. False if it would leave its bounds.
bool step_default(Room_default which, int step);

// Moves up to `points` of a new dog's defence into its attack, or with a negative number back.
void shift_default_attack(Dog_kind kind, int points);

}  // namespace tarnwick
