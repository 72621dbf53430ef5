#pragma once

#include "world/dungeon.hpp"
#include "world/events.hpp"
#include "world/gauges.hpp"

// The watcher hears of figures and areas only when they are on the shown floor.
namespace tarnwick {

bool is_shown(const auto& record) {
  return record.at_floor == Dungeon::now_floor;
}

inline void show_gauge(const db_monster& monster) {
  if (is_shown(monster)) events().gauge_changed(place_of(monster), monster.at_order, gauge_of(monster));
}

inline void show_gauge(Facility_kind kind, const db_facility& facility) {
  if (is_shown(facility)) {
    events().gauge_changed(place_of(facility), facility.at_order, gauge_of(kind, facility));
  }
}

}  // namespace tarnwick
