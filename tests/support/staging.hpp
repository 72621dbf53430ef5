#pragma once

#include "shell/room_kind.hpp"
#include "world/adv.hpp"
#include "world/monster.hpp"

// Setting a scene at once and for free, with the books kept.
namespace tarnwick {

// Sets each of the five resources.
void set_resources(int amount);

// Returns `place`.
Place build(Room_kind kind, Place place);

// Up to level `lv`, which the cap must allow.
void grow(db_monster& monster, int lv);

// A new monster in reserve, grown to level `lv`.
db_monster& add_monster(int kind = 1, int lv = 1);

// Puts a monster from the reserve into a free slot.
db_monster& station(db_monster& monster, Place place, int slot = 1);

// Makes item `eq` the player's, out of the pool.
void own_item(int eq);

// A regular adventurer at the centre of `place`, as if it had begun there, with no item and no wish to flee.
db_adventurer& add_adventurer(Place place);

}  // namespace tarnwick
