/*
 * Ties each kind of dog to its list, tuning and defaults, so that other code can treat both alike.
 * The rows hold references to the variables in `Doggy`, so a change made through a `const
 * Dog_type&` reaches the real list or default.
 */
#include "catalogue/doggy.hpp"

#include <algorithm>

#include "shell/slots.hpp"

namespace tarnwick {

void Doggy::init_vars() {
  for (Dog_kind kind : {Dog_kind::first, Dog_kind::second}) {
    const Dog_type& type = dog_type(kind);
    type.records.clear();
    type.default_num = 1;
    // An even split, 10 and 10 for the first kind, sets up the fixed sum that `shift_points` then
    // preserves.
    type.default_atk = type.default_def = type.points / 2;
  }
}

bool Doggy::shift_points(int& atk, int& def, int points) {
  // The side that gives keeps 1: with 10 and 10, asking for 15 moves only 9, leaving 19 and 1.
  const int moved = points > 0 ? std::min(points, def - 1) : std::max(points, 1 - atk);
  atk += moved;
  def -= moved;
  return moved != 0;
}

const Dog_type& dog_type(Dog_kind kind) {
  // The rows follow the order of `Dog_kind`. `none` has no row and must not be looked up.
  static constexpr Slots<Dog_type, 2> types{{{
      {.records = Doggy::doggy_arr,
       .hp = 20,
       .points = 20,
       .restore_time = Doggy::doggy_restore_time,
       .cost = Doggy::doggy_resource_arr,
       .default_num = Doggy::doggy_default_num,
       .default_atk = Doggy::doggy_default_atk,
       .default_def = Doggy::doggy_default_def},
      {.records = Doggy::doggy_2_arr,
       .hp = 40,
       .points = 40,
       .restore_time = Doggy::doggy_2_restore_time,
       .cost = Doggy::doggy_2_resource_arr,
       .default_num = Doggy::doggy_2_default_num,
       .default_atk = Doggy::doggy_2_default_atk,
       .default_def = Doggy::doggy_2_default_def},
  }}};
  return types[kind];
}

}  // namespace tarnwick
