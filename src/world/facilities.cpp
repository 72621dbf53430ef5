/*
 * Fills and empties the rooms of the dungeon. The room kind in a cell picks the catalogue type,
 * and the records of all rooms with that type share its one list, told apart by their place. Each
 * lookup reads the cell first, so the room must be set there before its records are added and must
 * still be there when they are removed. Force is counted as records come, change and go, so that
 * the dungeon's total keeps step with them.
 */
#include "world/facilities.hpp"

#include <algorithm>

namespace tarnwick {
namespace {

auto is_at(Place place) {
  return [place](const auto& record) { return place_of(record) == place; };
}

// Runs from the first record at the place to the next one elsewhere. That covers the whole room
// only while its records lie side by side in the list, which holds because a room's records are
// pushed in one go. If there are none, both ends are the list's end and the span is empty.
template <class Record>
std::span<Record> run_at(List<Record>& records, Place place) {
  const auto first = std::find_if(records.begin(), records.end(), is_at(place));
  return {first, std::find_if_not(first, records.end(), is_at(place))};
}

int default_lv(Facility_kind kind) {
  switch (kind) {
    case Facility_kind::trap: return Trap::trap_default_lv;
    case Facility_kind::flame_trap: return Trap::flame_trap_default_lv;
    default: return 1;
  }
}

void count_force(Change change, Facility_kind kind, const db_facility& facility) {
  switch (kind) {
    case Facility_kind::trap: return Dungeon::dungeon_force_count(change, Force_kind::trap, facility.lv);
    case Facility_kind::flame_trap:
      return Dungeon::dungeon_force_count(change, Force_kind::flame_trap, facility.lv);
    // Counts the same units at any level, unlike the two traps above.
    case Facility_kind::fear_trap:
      return Dungeon::dungeon_force_count(change, Force_kind::fear_trap, Trap::fear_trap_units);
    default: return;
  }
}

void add_dogs(Dog_kind kind, Place place) {
  const Dog_type& type = dog_type(kind);
  for (int slot = 1; slot <= Doggy::kennel_size; ++slot) {
    db_doggy& dog = type.records.push(
        {.atk = type.default_atk, .def = type.default_def, .hp = type.hp, .at_order = slot});
    move_to(dog, place);
    // With a `default_num` of 2, slots 1 and 2 are let out and any later slot stays shut. Only
    // those let out add force.
    set_dog_open(kind, dog, slot <= type.default_num);
  }
}

}  // namespace

Room_contents contents_at(Place place) {
  return contents_of(Dungeon::cell(place).area_sort);
}

void add_facilities(Place place) {
  const Room_contents contents = contents_at(place);
  for (int slot = 1; slot <= contents.facility_count; ++slot) {
    db_facility& facility = facility_type(contents.facility)
                                .records.push({.lv = default_lv(contents.facility), .at_order = slot});
    move_to(facility, place);
    count_force(Change::add, contents.facility, facility);
  }
  if (contents.dogs != Dog_kind::none) add_dogs(contents.dogs, place);
}

void remove_facilities(Place place) {
  const Room_contents contents = contents_at(place);
  if (contents.facility != Facility_kind::none) {
    // The force must go first, since its amount is read from the records.
    for (const db_facility& facility : facilities_at(place))
      count_force(Change::remove, contents.facility, facility);
    facility_type(contents.facility).records.remove_if(is_at(place));
  }
  if (contents.dogs != Dog_kind::none) {
    // Shutting the dogs takes back the force of those that are out; one already shut has none to
    // give back.
    for (db_doggy& dog : dogs_at(place)) set_dog_open(contents.dogs, dog, false);
    dog_type(contents.dogs).records.remove_if(is_at(place));
  }
}

std::span<db_facility> facilities_at(Place place) {
  const Facility_kind kind = contents_at(place).facility;
  return kind == Facility_kind::none ? std::span<db_facility>{} : run_at(facility_type(kind).records, place);
}

std::span<db_doggy> dogs_at(Place place) {
  const Dog_kind kind = contents_at(place).dogs;
  return kind == Dog_kind::none ? std::span<db_doggy>{} : run_at(dog_type(kind).records, place);
}

void set_dog_open(Dog_kind kind, db_doggy& dog, bool open) {
  // Without this check, opening an open dog would count its force twice.
  if (dog.open_yn == open) return;
  dog.open_yn = open;
  Dungeon::dungeon_force_count(open ? Change::add : Change::remove,
                               kind == Dog_kind::first ? Force_kind::doggy : Force_kind::doggy_2, 1);
}

void set_trap_lv(Facility_kind kind, db_facility& trap, int lv) {
  // The count reads the level from the record, so the old level is taken off before it is
  // overwritten: from 2 to 5, 2 goes off and 5 comes on.
  count_force(Change::remove, kind, trap);
  trap.lv = lv;
  count_force(Change::add, kind, trap);
}

int period_of(Facility_kind kind, const db_facility& facility) {
  const int period = facility_type(kind).restore_time;
  // Production keeps the catalogue's period; only other kinds gain from the area's effect.
  return is_production(kind) ? period
                             : cut_period(period, Dungeon::cell_of(facility).effect(Effect::t_restore));
}

Cost cost_of(Facility_kind kind, const db_facility& facility) {
  // The level multiplies the price before the area's cut is taken.
  const Cost cost = facility_type(kind).cost.times(facility.lv);
  return is_production(kind) ? cost : cost.cut(Dungeon::cell_of(facility).effect(Effect::t_resource));
}

int period_of(Dog_kind kind, const db_doggy& dog) {
  return cut_period(dog_type(kind).restore_time, Dungeon::cell_of(dog).effect(Effect::d_restore));
}

Cost cost_of(Dog_kind kind, const db_doggy& dog) {
  return dog_type(kind).cost.cut(Dungeon::cell_of(dog).effect(Effect::d_resource));
}

}  // namespace tarnwick
