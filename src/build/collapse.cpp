/*
 * Brings down a random area of a random floor, and in a large collapse perhaps its neighbours. The
 * candidates are listed once, before anything falls, and both the struck area and its neighbours
 * must be in that list. The change to rubble goes through `build_room`, so what the old room held
 * is cleared as for any other building.
 */
#include <algorithm>
#include <array>

#include "build/construction.hpp"
#include "platform/random.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "world/adv.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

// How a large collapse spreads, in the order of its rolls.
struct Spread {
  int dx;
  int dy;
  int chance;  // in percent
};
constexpr std::array<Spread, 8> spreads{{
    {0, -1, 60},
    {-1, 0, 60},
    {0, 1, 60},
    {1, 0, 60},
    {-1, -1, 40},
    {1, -1, 40},
    {-1, 1, 40},
    {1, 1, 40},
}};

List<Place> areas_that_can_collapse(int floor) {
  List<Place> areas;
  Dungeon::for_each_place(floor, [&](Place place) {
    const db_dungeon& cell = Dungeon::cell(place);
    const bool spared = place == Dungeon::entrance || cell.build_stat != Build_stat::none;
    if (cell.terrain_walk_yn && cell.room_walk_yn && !spared) areas.push(place);
  });
  return areas;
}

void collapse_room(Place place) {
  Build_room_click::build_room(Room_kind::rubble, place);
  for (db_adventurer& adv : Adv::adv_arr) {
    if (place_of(adv) != place) continue;
    // One that was vanishing dies from the start instead, and so leaves what the dead leave.
    if (adv.stat != Adv_stat::dying) adv.stat_timer = 0;
    adv.hp = 0;
    adv.stat = Adv_stat::dying;
  }
}

}  // namespace

void Build_room_click::collapse_event(Collapse size) {
  const List<Place> areas = areas_that_can_collapse(random_pick(Dungeon::max_floor));
  if (areas.empty()) return;

  const Place struck = areas[random_pick(areas.count())];
  // The hint names the room that stood there, so it must be made before `collapse_room` turns it
  // to rubble.
  events().make_new_hint(Hint_kind::room_collapsed, Lang::text_room_collapsed,
                         number_of(Dungeon::cell(struck).area_sort), struck);
  collapse_room(struck);
  if (size == Collapse::small) return;

  for (const Spread& spread : spreads) {
    const Place next{struck.floor, struck.x + spread.dx, struck.y + spread.dy};
    // A place off the floor or spared is not in the list, and makes no roll. With (5, 5) struck,
    // (5, 4) falls at 60 percent and (4, 4) at 40.
    if (std::ranges::find(areas, next) != areas.end() && random_roll(spread.chance)) collapse_room(next);
  }
}

}  // namespace tarnwick
