/*
 * Finds the other ends of a staircase, either by walking the built map or, for a room still to be
 * built, from its kind alone.
 */
#include "build/stairs.hpp"

#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

constexpr std::array stair_ways{Direction::up_stair, Direction::down_stair};

}  // namespace

std::vector<Place> stair_partners(Place place) {
  std::vector<Place> partners;
  for (const Direction way : stair_ways) {
    // Goes on past the next floor, so the bottom of a three-floor staircase finds both areas above
    // it.
    for (Place end = place; Dungeon::room_at(end).opens(way);) {
      end = end.toward(way);
      // The bounds test comes first, so `room_at` is not asked about an area out of play.
      if (!Dungeon::in_play(end) || !Dungeon::room_at(end).opens(opposite(way))) break;
      partners.push_back(end);
    }
  }
  return partners;
}

std::vector<Place> new_stair_partners(Room_kind kind, Place place) {
  std::vector<Place> partners;
  for (const Direction way : stair_ways) {
    // Nothing is checked here: the place may lie off the grid.
    if (Room::area_arr[kind].opens(way)) partners.push_back(place.toward(way));
  }
  return partners;
}

}  // namespace tarnwick
