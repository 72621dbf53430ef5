#pragma once

#include <array>

namespace tarnwick {

// Rows grow downward, columns to the right, and floors with depth.
enum class Direction {
  none,  // at the centre of an area
  up,
  left,
  down,
  right,
  up_stair,
  down_stair,
  stay,
};

inline constexpr std::array sides{Direction::up, Direction::left, Direction::down, Direction::right};

// Every way out of an area, in the order in which walkers consider them.
inline constexpr std::array ways_out{Direction::up,    Direction::left,     Direction::down,
                                     Direction::right, Direction::up_stair, Direction::down_stair};

constexpr bool is_side(Direction direction) {
  return direction >= Direction::up && direction <= Direction::right;
}

constexpr bool is_stair(Direction direction) {
  return direction == Direction::up_stair || direction == Direction::down_stair;
}

constexpr Direction opposite(Direction direction) {
  switch (direction) {
    case Direction::up: return Direction::down;
    case Direction::left: return Direction::right;
    case Direction::down: return Direction::up;
    case Direction::right: return Direction::left;
    case Direction::up_stair: return Direction::down_stair;
    case Direction::down_stair: return Direction::up_stair;
    default: return direction;
  }
}

// One area of the dungeon. `Place{}` is nowhere: where unplaced monsters and items are.
struct Place {
  int floor = 0;
  int x = 0;  // column, from 1
  int y = 0;  // row, from 1

  // The area one step away, which may lie off the grid.
  constexpr Place toward(Direction direction) const {
    switch (direction) {
      case Direction::up: return {floor, x, y - 1};
      case Direction::left: return {floor, x - 1, y};
      case Direction::down: return {floor, x, y + 1};
      case Direction::right: return {floor, x + 1, y};
      case Direction::up_stair: return {floor - 1, x, y};
      case Direction::down_stair: return {floor + 1, x, y};
      default: return *this;
    }
  }

  friend constexpr bool operator==(const Place&, const Place&) = default;
};

// Where a record with `at_floor`, `at_x` and `at_y` is.
constexpr Place place_of(const auto& record) {
  return {record.at_floor, record.at_x, record.at_y};
}

constexpr void move_to(auto& record, Place place) {
  record.at_floor = place.floor;
  record.at_x = place.x;
  record.at_y = place.y;
}

}  // namespace tarnwick
