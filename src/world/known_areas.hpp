#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/place.hpp"

namespace tarnwick {

// An adventurer's own map: which areas it knows, on floors 0 to `floor_count() - 1`.
class Known_areas {
 public:
  Known_areas() = default;
  Known_areas(int width, int height) : width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  int floor_count() const { return floor_count_; }

  // What lies off the map is not known.
  bool knows(Place place) const { return holds(place) && known_[index(place)] != 0; }
  // Throws std::out_of_range for a place off the map.
  void mark(Place place);
  // Makes these floors unknown, adding those that the map lacks.
  void forget(int first_floor, int last_floor);

 private:
  bool holds(Place place) const {
    return place.floor >= 0 && place.floor < floor_count_ && place.x >= 1 && place.x <= width_ &&
           place.y >= 1 && place.y <= height_;
  }
  std::size_t index(Place place) const {
    return (static_cast<std::size_t>(place.floor) * width_ + place.x - 1) * height_ + place.y - 1;
  }

  int width_ = 0;
  int height_ = 0;
  int floor_count_ = 0;
  std::vector<std::uint8_t> known_;
};

}  // namespace tarnwick
