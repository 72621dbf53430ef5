#pragma once

#include "catalogue/place.hpp"
#include "world/monster.hpp"

// What the player can do with monsters. An `index` is a position in `Monster::monster_arr`.
namespace tarnwick {

// The kinds that can be made just now, in order.
List<int> makeable_kinds();

enum class Making { done, need_more_resource, roster_full };

// Pays for a monster and adds it to the end of the roster. Unless the answer is `done`, nothing has changed.
Making make_monster(int kind);

// Null while the slot is free.
db_monster* monster_at(Place place, int slot);

// Frees the monster's slot, if it has one, and ends its training. It keeps its share of hit points.
void send_to_reserve(db_monster& monster);

// Puts a monster into a slot of a room, whose holder goes into reserve. Both keep their share of hit
// points. A training room starts a new cycle, even for the monster that it had.
void place_monster(db_monster& monster, Place place, int slot);

// What it costs to bring a dead monster back at once, instead of waiting for it.
Cost instant_revival_cost(const db_monster& monster);
// Brings it back at full health if `cost` can be paid, and says whether it did.
bool revive_monster(db_monster& monster, const Cost& cost);

// For good, and with no refund. Those behind it move up.
void delete_monster(int index);

// Whether a monster may be picked for a synthesis: as the first of the two, and as the partner of `first`.
bool can_synthesise(const db_monster& monster);
bool can_synthesise(const db_monster& monster, const db_monster& first);
// Replaces two partners by a new monster of their result kind, at the end of the roster. It costs nothing.
void synthesise(int first_index, int second_index);

// What the standing farms grow in a day, less what the monsters eat.
int daily_food_balance();

}  // namespace tarnwick
