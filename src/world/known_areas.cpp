/*
 * Keeps an adventurer's map as one flat run of bytes, floor after floor.
 */
#include "world/known_areas.hpp"

#include <algorithm>
#include <stdexcept>

namespace tarnwick {

void Known_areas::mark(Place place) {
  if (!holds(place)) throw std::out_of_range("an area off an adventurer's map");
  known_[index(place)] = 1;
}

void Known_areas::forget(int first_floor, int last_floor) {
  floor_count_ = std::max(floor_count_, last_floor + 1);
  // The index just past the last floor is the size: 2 floors of 3 by 4 need 24.
  known_.resize(index({floor_count_, 1, 1}));
  std::fill(known_.data() + index({first_floor, 1, 1}), known_.data() + index({last_floor + 1, 1, 1}), 0);
}

}  // namespace tarnwick
