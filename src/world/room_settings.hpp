#pragma once

#include "catalogue/place.hpp"

// What the player sets in a room that stands. All of it is free, and the dungeon's force follows.
// `slot` is a record's `at_order`. Where the answer is false, nothing has changed.
namespace tarnwick {

// Raises a plain or flame trap by `step` levels, or with a negative one lowers it: to no less than 1, and
// no more than research allows.
bool step_trap_lv(Place place, int slot, int step);

// Lets a dog out, or shuts it in.
bool switch_dog(Place place, int slot, bool open);

// Moves up to `points` of a dog's defence into its attack, or with a negative number back.
bool shift_dog_attack(Place place, int slot, int points);

// Bars an open side of an area, or opens a barred one.
void toggle_passage(Place place, Direction side);

}  // namespace tarnwick
