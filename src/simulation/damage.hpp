#pragma once

#include "catalogue/doggy.hpp"
#include "catalogue/facility.hpp"
#include "world/adv.hpp"
#include "world/monster.hpp"

// The hit points that one blow of the first takes from the second: at least 1. Nothing is changed, but
// monsters' fights draw random numbers.
namespace tarnwick {

int get_damage(const db_monster& monster, const db_adventurer& adv);
int get_damage(const db_adventurer& adv, const db_monster& monster);

int get_damage(const db_doggy& dog, const db_adventurer& adv);
int get_damage(const db_adventurer& adv, const db_doggy& dog);

// `kind` is a plain or a flame trap.
int get_damage(Facility_kind kind, const db_facility& trap, const db_adventurer& adv);

}  // namespace tarnwick
