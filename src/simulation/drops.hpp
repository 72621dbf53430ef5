#pragma once

#include "shell/main_state.hpp"
#include "world/adv.hpp"

// What the player gains. The dead yield nothing while `Dungeon::receive_yn` is off.
namespace tarnwick {

// Adds to a resource, and to the counter of its goal.
void collect(Resource resource, int amount);

// A dying adventurer leaves bone, soul and resentment, and lets go of its item.
void adv_drop_resource(const db_adventurer& adv);
void adv_drop_eq(db_adventurer& adv);

// A monster or a dog that is killed leaves resentment.
void creature_drop_resource();
void doggy_drop_resource();

}  // namespace tarnwick
