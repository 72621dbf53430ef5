/*
 * Changes traps, dogs and passages in place: each slot function finds its record by at_order,
 * refuses a missing one, and leaves the change itself to a helper.
 */
#include "world/room_settings.hpp"

#include <algorithm>

#include "world/facilities.hpp"
#include "world/gauges.hpp"

namespace tarnwick {
namespace {

// Null if the room has no such record.
template <class Record>
Record* in_slot(std::span<Record> records, int slot) {
  const auto found = std::ranges::find(records, slot, &Record::at_order);
  return found == records.end() ? nullptr : &*found;
}

int highest_lv(Facility_kind kind) {
  switch (kind) {
    case Facility_kind::trap: return Trap::trap_limit_lv;
    case Facility_kind::flame_trap: return Trap::flame_trap_limit_lv;
    default: return 1;
  }
}

}  // namespace

bool step_trap_lv(Place place, int slot, int step) {
  db_facility* trap = in_slot(facilities_at(place), slot);
  if (trap == nullptr) return false;
  const Facility_kind kind = contents_at(place).facility;
  // A step is taken whole or not at all. With a limit of 5, a trap at level 4 refuses a step of 2,
  // as 4 > 3; at level 3 a step of -2 passes and gives 1, but -3 is refused, as 3 < 4.
  if (step > 0 ? trap->lv > highest_lv(kind) - step : trap->lv < 1 - step) return false;
  set_trap_lv(kind, *trap, trap->lv + step);
  return true;
}

bool switch_dog(Place place, int slot, bool open) {
  db_doggy* dog = in_slot(dogs_at(place), slot);
  // Asking for the state that the dog is already in counts as no change.
  if (dog == nullptr || dog->open_yn == open) return false;
  set_dog_open(contents_at(place).dogs, *dog, open);
  show_area(place);
  return true;
}

bool shift_dog_attack(Place place, int slot, int points) {
  db_doggy* dog = in_slot(dogs_at(place), slot);
  return dog != nullptr && Doggy::shift_points(dog->atk, dog->def, points);
}

void toggle_passage(Place place, Direction side) {
  bool& open = Dungeon::cell(place).open_dir_yn_arr[side];
  open = !open;
}

}  // namespace tarnwick
