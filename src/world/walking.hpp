#pragma once

#include "catalogue/place.hpp"
#include "shell/arithmetic.hpp"
#include "shell/main_state.hpp"
#include "world/dungeon.hpp"

// How adventurers and workers alike get from the centre of one area to the centre of the next.
namespace tarnwick {

// Where a step has brought a walker.
enum class Stride {
  under_way,
  at_door,  // close to the border, where it sees whether the way is still open
  crossed,  // over the border: it is in the next area now
  arrived,  // at a centre
};

// Not in the middle of a walk.
bool at_centre(const auto& walker) {
  return !is_side(walker.now_dir);
}

// Moves a walker `pace` units along its way, times the speed of the game.
Stride take_step(auto& walker, int pace) {
  add_to(walker.dist, (walker.dir_back_yn ? -pace : pace) * Main::run_speed);
  if (walker.dist <= 0) {
    walker.now_dir = Direction::none;
    walker.dist = 0;
    walker.dir_back_yn = false;
    return Stride::arrived;
  }
  if (walker.dir_back_yn) return Stride::under_way;

  constexpr double door = 0.4;  // as shares of the way from centre to centre
  constexpr double border = 0.5;
  const bool sideways = walker.now_dir == Direction::left || walker.now_dir == Direction::right;
  const int span = sideways ? Main::room_width : Main::room_height;
  const double share = static_cast<double>(walker.dist) / span;
  if (share <= border) return share > door ? Stride::at_door : Stride::under_way;

  move_to(walker, place_of(walker).toward(walker.now_dir));
  walker.dist = span - walker.dist;
  walker.dir_back_yn = true;
  return Stride::crossed;
}

// The area that a walker is heading for.
Place place_ahead(const auto& walker) {
  return place_of(walker).toward(walker.now_dir);
}

// The room there has a door, or stairs, that face the walker.
bool way_ahead_open(const auto& walker) {
  return Dungeon::room_at(place_ahead(walker)).opens(opposite(walker.now_dir));
}

// Sends a walker back to the centre of the area that it is in, turning it round if it was leaving.
void turn_to_centre(auto& walker) {
  if (at_centre(walker)) return;
  if (!walker.dir_back_yn && walker.dist > 0) walker.now_dir = opposite(walker.now_dir);
  walker.dir_back_yn = true;
}

}  // namespace tarnwick
