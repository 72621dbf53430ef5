#pragma once

#include "catalogue/facility.hpp"
#include "simulation/battle_sounds.hpp"
#include "world/adv.hpp"

namespace tarnwick {

// The first trap or lure of the adventurer's area that is ready acts on it. They are all of `kind`.
// True if that keeps the adventurer busy, as only a plain or a flame trap does.
bool spring_trap(db_adventurer& adv, Facility_kind kind, Battle_sounds& sounds);

}  // namespace tarnwick
