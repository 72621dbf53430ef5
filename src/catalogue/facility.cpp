/*
 * Resets the lists and levels of traps, lures and production rooms, and maps each kind to its
 * list, cycle time and cost. Code that works through `facility_type` changes the same lists that
 * `Trap` and `Func` name directly.
 */
#include "catalogue/facility.hpp"

#include "shell/slots.hpp"

namespace tarnwick {

void Trap::init_vars() {
  trap_default_lv = flame_trap_default_lv = 1;
  // The limits rise during a game, so they must be put back along with the defaults.
  trap_limit_lv = flame_trap_limit_lv = starting_limit_lv;
  trap_arr = flame_trap_arr = fear_trap_arr = teleport_trap_arr = {};
  bless_spring_arr = herb_arr = melody_arr = star_light_arr = {};
}

void Func::init_vars() {
  training_arr = trainingS_arr = alchemy_arr = farm_arr = {};
}

const Facility_type& facility_type(Facility_kind kind) {
  // The rows follow `Facility_kind`, not the order of the members in `Trap`, where the flame trap
  // comes before the fear trap. With those two rows swapped, a flame trap would cost 20 soul
  // instead of 200 bone. `none` has no row.
  static constexpr Slots<Facility_type, facility_kind_count> types{{{
      {Trap::trap_arr, Trap::trap_restore_time, Trap::trap_resource_arr},
      {Trap::fear_trap_arr, Trap::fear_trap_restore_time, Trap::fear_trap_resource_arr},
      {Trap::flame_trap_arr, Trap::flame_trap_restore_time, Trap::flame_trap_resource_arr},
      {Trap::teleport_trap_arr, Trap::teleport_trap_restore_time, Trap::teleport_trap_resource_arr},
      {Trap::bless_spring_arr, Trap::bless_spring_restore_time, Trap::bless_spring_resource_arr},
      {Trap::herb_arr, Trap::herb_restore_time, Trap::herb_resource_arr},
      {Trap::melody_arr, Trap::melody_restore_time, Trap::melody_resource_arr},
      {Trap::star_light_arr, Trap::star_light_restore_time, Trap::star_light_resource_arr},
      {Func::training_arr, Func::training_restore_time, Func::training_resource_arr},
      {Func::trainingS_arr, Func::trainingS_restore_time, Func::trainingS_resource_arr},
      {Func::alchemy_arr, Func::alchemy_restore_time, Func::alchemy_resource_arr},
      {Func::farm_arr, Func::farm_restore_time, Func::farm_resource_arr},
  }}};
  return types[kind];
}

}  // namespace tarnwick
