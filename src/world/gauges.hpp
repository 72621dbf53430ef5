#pragma once

#include "catalogue/facility.hpp"
#include "world/events.hpp"
#include "world/monster.hpp"

// What the bars on the map show.
namespace tarnwick {

// Of a placed monster: its training if it is in a training room, otherwise its hit points or its revival.
Gauge gauge_of(const db_monster& monster);

// Of a facility. A training room's is the bar of the monster in it.
Gauge gauge_of(Facility_kind kind, const db_facility& facility);

// Each tells the watcher of the bar, if it stands on the shown floor.
void show_gauge(const db_monster& monster);
void show_gauge(Facility_kind kind, const db_facility& facility);

// Tells the watcher that the tiles must be held against the game, if `place` is on the shown floor.
void show_area(Place place);

}  // namespace tarnwick
