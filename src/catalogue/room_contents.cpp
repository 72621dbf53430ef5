/*
 * Tells what a kind of room holds: places for monsters, one sort of facility with its count, and
 * dogs. It is a fixed lookup without state, so the same kind gets the same answer each time.
 */
#include "catalogue/room_contents.hpp"

namespace tarnwick {

Room_contents contents_of(Room_kind kind) {
  switch (kind) {
    case Room_kind::monster_room:
    case Room_kind::throne: return {.monster_slots = 1};
    case Room_kind::double_monster_room: return {.monster_slots = 2};

    case Room_kind::kennel: return {.dogs = Dog_kind::first};
    case Room_kind::kennel_2: return {.dogs = Dog_kind::second};
    case Room_kind::monster_kennel: return {.monster_slots = 1, .dogs = Dog_kind::first};
    // Without names the values follow the order of the fields: monster slots, facility, its count,
    // dogs. So this is no monster, one trap and the first kind of dogs.
    case Room_kind::trap_kennel: return {0, Facility_kind::trap, 1, Dog_kind::first};

    case Room_kind::trap: return {0, Facility_kind::trap, 1};
    case Room_kind::double_trap: return {0, Facility_kind::trap, 2};
    case Room_kind::flame_trap: return {0, Facility_kind::flame_trap, 1};
    case Room_kind::double_flame_trap: return {0, Facility_kind::flame_trap, 2};
    case Room_kind::fear_trap: return {0, Facility_kind::fear_trap, 1};
    case Room_kind::double_fear_trap: return {0, Facility_kind::fear_trap, 2};
    case Room_kind::teleport_trap: return {0, Facility_kind::teleport_trap, 1};
    case Room_kind::double_teleport_trap: return {0, Facility_kind::teleport_trap, 2};

    case Room_kind::bless_spring: return {0, Facility_kind::bless_spring, 1};
    case Room_kind::herb: return {0, Facility_kind::herb, 1};
    case Room_kind::melody: return {0, Facility_kind::melody, 1};
    case Room_kind::star_light: return {0, Facility_kind::star_light, 1};

    case Room_kind::training: return {1, Facility_kind::training, 1};
    case Room_kind::advanced_training: return {1, Facility_kind::trainingS, 1};
    case Room_kind::alchemy: return {0, Facility_kind::alchemy, 1};
    case Room_kind::farm: return {0, Facility_kind::farm, 1};

    // Kinds with nothing to hold, such as the passages and open_floor, get zeros and none
    // throughout, and so does any kind that has no case above.
    default: return {};
  }
}

}  // namespace tarnwick
