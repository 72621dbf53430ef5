#include "world/gauges.hpp"

#include "world/facilities.hpp"

namespace tarnwick {

Gauge gauge_of(const db_monster& monster) {
  const Facility_kind room = contents_of(Dungeon::cell_of(monster).area_sort).facility;
  if (is_training(room)) {
    Gauge gauge = gauge_of(room, db_facility{});
    for (const db_facility& course : facilities_at(place_of(monster))) gauge = gauge_of(room, course);
    if (room == Facility_kind::trainingS && !monster.alive()) gauge.value = gauge.maximum;
    return gauge;
  }
  if (monster.alive()) return {Gauge::Kind::hit_points, monster.hp, Monster::full_hp(monster)};
  return {Gauge::Kind::revival, monster.running_time, Monster::revival_wait(monster)};
}

Gauge gauge_of(Facility_kind kind, const db_facility& facility) {
  return {is_training(kind) ? Gauge::Kind::training : Gauge::Kind::cycle, facility.running_time,
          period_of(kind, facility)};
}

}  // namespace tarnwick
