/*
 * Compares the game's route search with a slow, plain one written out here. Both must agree on
 * whether a route exists and on its exact steps, so the plain search also fixes how ties are
 * broken and not just the cost. Random dungeons are changed a little each round, then queried
 * several times, with can_step deciding for the plain search where a step is allowed.
 */
#include "world/route_search.hpp"

#include <algorithm>
#include <optional>

#include "platform/random.hpp"
#include "support/fresh_game.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

using Routes = Fresh_game;
using Route = List<Direction>;

// On one floor the far side decides: if it opens, the step is allowed even through a wall of one's
// own. A room ordered or being built can also be entered from an open near side. A stair needs
// both ends.
bool can_step(Place from, Direction way) {
  const Place to = from.toward(way);
  if (!Dungeon::in_play(to) || !Dungeon::cell(to).terrain_walk_yn) return false;
  const bool out = Dungeon::room_at(from).opens(way);
  const bool in = Dungeon::room_at(to).opens(opposite(way));
  const Build_stat stat = Dungeon::cell(to).build_stat;
  if (is_stair(way)) return out && in;
  return in || (out && (stat == Build_stat::ordered || stat == Build_stat::building));
}

// The search at its plainest, with no queue and no memory: the one whose routes the game must give.
std::optional<Route> plain_search(Place start, Place target) {
  struct Node {
    Place place;
    int cost = 0;
    Route route;
  };
  // Counts one for each cell still to go, while real steps cost 4, 70 or 100, so the estimate
  // stays below the true cost.
  const auto estimate = [&](const Node& node) {
    return node.cost + std::abs(target.floor - node.place.floor) + std::abs(target.x - node.place.x) +
           std::abs(target.y - node.place.y);
  };
  std::vector<Node> open;
  std::vector<Place> closed;
  // The start is closed at once and the target is only tested on places taken from the open list.
  // A search from a place to itself therefore finds nothing, which is what the game answers too.
  for (Node current{start};;) {
    closed.push_back(current.place);
    for (Direction way : ways_out) {
      const Place place = current.place.toward(way);
      if (!can_step(current.place, way) || std::ranges::count(closed, place) > 0) continue;
      Node next{place,
                current.cost + (is_stair(way)                ? 4
                                : place.x == current.place.x ? 100
                                                             : 70),
                current.route};
      next.route.push(way);
      // A place already waiting is replaced only by a strictly cheaper way, and keeps its position
      // in the list, which matters for ties.
      const auto known = std::ranges::find(open, place, &Node::place);
      if (known == open.end()) {
        open.push_back(next);
      } else if (next.cost < known->cost) {
        *known = next;
      }
    }
    if (open.empty()) return std::nullopt;
    // Searching from the back makes the latest entry win among equal estimates. Reading from the
    // front could give another route of the same cost.
    const auto best = std::ranges::min_element(open.rbegin(), open.rend(), {}, estimate);
    current = *best;
    // A reverse iterator's base lies one element further on, so it is advanced first to erase the
    // chosen node itself.
    open.erase(std::next(best).base());
    if (current.place == target) return current.route;
  }
}

Place random_place() {
  return {random_pick(Dungeon::max_floor), random_pick(Dungeon::dungeon_width),
          random_pick(Dungeon::dungeon_height)};
}

void change_at_random(Place place) {
  db_dungeon& cell = Dungeon::cell(place);
  const int roll = random_pick(10);
  cell.set_room(roll <= 3   ? Room_kind::open_floor
                : roll <= 5 ? Room_kind::stairs_both
                : roll <= 7 ? Room_kind{28 + random_pick(12)}
                            : Room_kind::stone_block);
  cell.set_terrain(random_roll(8) ? Terrain::water : Terrain::soil);
  cell.build_stat = random_roll(20) ? Build_stat{random_pick(3)} : Build_stat::none;
}

TEST_F(Routes, LeadFromTheCoreToTheEntrance) {
  db_work_devil& worker = Work_devil::work_devil_arr[1];
  ASSERT_TRUE(Route_search{}.judge_route(worker, Dungeon::entrance));
  Place place = place_of(worker);
  for (Direction step : worker.target_route) place = place.toward(step);
  EXPECT_EQ(place, Dungeon::entrance);
  EXPECT_EQ(worker.target_route.count(), 15);

  // A failed search must leave the last good route as it was.
  const Route before = worker.target_route;
  EXPECT_FALSE(Route_search{}.judge_route(worker, place_of(worker)));
  EXPECT_FALSE(Route_search{}.judge_route(worker, {0, 1, 1}));
  EXPECT_EQ(worker.target_route, before);
}

TEST_F(Routes, MatchAPlainSearchWhileTheDungeonKeepsChanging) {
  start_new_game({.setting_dungeon_width = 9, .setting_dungeon_height = 7});
  Dungeon::max_floor = 3;
  for (int floor = 1; floor <= 3; ++floor) Dungeon::for_each_place(floor, change_at_random);

  int found = 0;
  for (int round = 0; round < 150; ++round) {
    for (int change = 0; change < 4; ++change) change_at_random(random_place());
    // One search object serves the round's twelve queries, so anything it remembers between them
    // is checked as well. The cells change only before it is made.
    Route_search search;
    for (int query = 0; query < 12; ++query) {
      db_work_devil worker;
      move_to(worker, random_place());
      const Place target = random_place();
      const std::optional<Route> expected = plain_search(place_of(worker), target);
      ASSERT_EQ(search.judge_route(worker, target), expected.has_value()) << "round " << round;
      // The worker is new for each query, so without a route its list must still be empty.
      ASSERT_EQ(worker.target_route, expected.value_or(Route{})) << "round " << round;
      found += expected.has_value() ? 1 : 0;
    }
  }
  // Out of 150 x 12 = 1800 queries, between 300 and 1500 must find a route.
  EXPECT_NEAR(found, 900, 600) << "both outcomes must be common, or this proves little";
}

}  // namespace
}  // namespace tarnwick
