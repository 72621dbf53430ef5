/*
 * Steps the starting values for new trap rooms and kennels by writing straight into the variables
 * of `Trap` and `Doggy`. `setting_of` pairs a variable with its present upper bound, so reading
 * and stepping share one lookup.
 */
#include "build/room_defaults.hpp"

#include "catalogue/facility.hpp"

namespace tarnwick {
namespace {

struct Setting {
  int& value;
  int highest;
};

Setting setting_of(Room_default which) {
  switch (which) {
    case Room_default::trap_lv: return {Trap::trap_default_lv, Trap::trap_limit_lv};
    case Room_default::flame_trap_lv: return {Trap::flame_trap_default_lv, Trap::flame_trap_limit_lv};
    case Room_default::doggy_num: return {Doggy::doggy_default_num, Doggy::kennel_size};
    case Room_default::doggy_2_num: break;
  }
  return {Doggy::doggy_2_default_num, Doggy::kennel_size};
}

}  // namespace

int default_of(Room_default which) {
  return setting_of(which).value;
}

bool step_default(Room_default which, int step) {
  // `value` is still a reference under the `const`, so `+=` changes the stored default.
  const auto [value, highest] = setting_of(which);
  // A step that overshoots is refused whole, not shortened: from 8 with a highest of 10, a step of
  // 5 gives 8 > 5.
  if (step > 0 ? value > highest - step : value < 1 - step) return false;
  value += step;
  return true;
}

void shift_default_attack(Dog_kind kind, int points) {
  const Dog_type& type = dog_type(kind);
  Doggy::shift_points(type.default_atk, type.default_def, points);
}

}  // namespace tarnwick
