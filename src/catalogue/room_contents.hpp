#pragma once

#include "catalogue/doggy.hpp"
#include "catalogue/facility.hpp"
#include "shell/room_kind.hpp"

namespace tarnwick {

// What a kind of room has in it.
struct Room_contents {
  int monster_slots = 0;  // counting a training room's, whose monster does not fight
  Facility_kind facility = Facility_kind::none;
  int facility_count = 0;
  Dog_kind dogs = Dog_kind::none;
};

Room_contents contents_of(Room_kind kind);

}  // namespace tarnwick
