#pragma once

#include <span>

#include "catalogue/place.hpp"
#include "catalogue/room_contents.hpp"
#include "world/dungeon.hpp"

// The traps, lures, production records and dogs of the rooms that stand in the dungeon.
namespace tarnwick {

// What the room at `place` has in it, by its kind.
Room_contents contents_at(Place place);

// Gives the room at `place` the records that its kind has, as the player's defaults say, and adds their
// force.
void add_facilities(Place place);

// Removes the records of the room at `place`, and their force. Call it while the room is still there.
void remove_facilities(Place place);

// The records of the room at `place`, in slot order; empty if it has none. Good until a room is built.
std::span<db_facility> facilities_at(Place place);
std::span<db_doggy> dogs_at(Place place);

// Lets a dog out or shuts it in, and sets a plain or flame trap's level; the force follows.
void set_dog_open(Dog_kind kind, db_doggy& dog, bool open);
void set_trap_lv(Facility_kind kind, db_facility& trap, int lv);

// The ticks and the price of one cycle, or of one revival, after the level and the area's cuts.
int period_of(Facility_kind kind, const db_facility& facility);
Cost cost_of(Facility_kind kind, const db_facility& facility);
int period_of(Dog_kind kind, const db_doggy& dog);
Cost cost_of(Dog_kind kind, const db_doggy& dog);

}  // namespace tarnwick
