/*
 * Turns monsters and facilities into bars and passes them to the watcher, but only for the floor
 * on show. A monster in a training room borrows the bar of the room's course, so both overloads of
 * `gauge_of` lead to the same figures.
 */
#include "world/gauges.hpp"

#include "world/dungeon.hpp"
#include "world/facilities.hpp"

namespace tarnwick {

Gauge gauge_of(const db_monster& monster) {
  const Facility_kind room = contents_of(Dungeon::cell_of(monster).area_sort).facility;
  if (is_training(room)) {
    // The blank record gives a bar even if the room has no course; otherwise the last course sets
    // it.
    Gauge gauge = gauge_of(room, db_facility{});
    for (const db_facility& course : facilities_at(place_of(monster))) gauge = gauge_of(room, course);
    if (room == Facility_kind::trainingS && !monster.alive()) gauge.value = gauge.maximum;
    return gauge;
  }
  if (monster.alive()) return {Gauge::Kind::hit_points, monster.hp, Monster::full_hp(monster)};
  // The same tick counter that times healing in life times the revival here.
  return {Gauge::Kind::revival, monster.running_time, Monster::revival_wait(monster)};
}

Gauge gauge_of(Facility_kind kind, const db_facility& facility) {
  return {is_training(kind) ? Gauge::Kind::training : Gauge::Kind::cycle, facility.running_time,
          period_of(kind, facility)};
}

void show_area(Place place) {
  if (place.floor == Dungeon::now_floor) events().refresh_tiles();
}

void show_gauge(const db_monster& monster) {
  if (monster.at_floor == Dungeon::now_floor)
    events().gauge_changed(place_of(monster), monster.at_order, gauge_of(monster));
}

// An advanced training room's bar is full while its monster is dead, however far the cycle runs.
void show_gauge(Facility_kind kind, const db_facility& facility) {
  if (facility.at_floor != Dungeon::now_floor) return;
  if (kind == Facility_kind::trainingS) {
    // Goes through the pupil because a facility's own gauge doesn't look at the monster. If
    // `target_no` finds nobody, the plain cycle is shown.
    if (const db_monster* pupil = Monster::find(facility.target_no); pupil != nullptr && !pupil->alive())
      return show_gauge(*pupil);
  }
  events().gauge_changed(place_of(facility), facility.at_order, gauge_of(kind, facility));
}

}  // namespace tarnwick
