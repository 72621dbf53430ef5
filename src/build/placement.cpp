/*
 * Decides whether a room may be ordered at a place, and takes or cancels the order. The judging
 * runs in stages from cheap, general tests to those of the surroundings, and the first stage that
 * fails gives the answer. An accepted order is paid for at once and marks its own area as ordered
 * and the far ends of stairs as reserved, which keeps other orders off them. Cancelling gives the
 * cost back and lifts the same marks.
 */
#include "build/placement.hpp"

#include <algorithm>
#include <optional>

#include "build/stairs.hpp"
#include "build/work_orders.hpp"
#include "world/dungeon.hpp"
#include "world/events.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

using Verdict = std::optional<Refusal>;

bool stands_on_floor(Room_kind kind, int floor) {
  bool found = false;
  Dungeon::for_each_place(floor, [&](Place place) { found |= Dungeon::cell(place).area_sort == kind; });
  return found;
}

bool beside_throne(Place place) {
  return std::ranges::any_of(sides, [&](Direction side) {
    const Place next = place.toward(side);
    // `in_play` comes first, so that a place beyond the edge is not looked up.
    return Dungeon::in_play(next) && Dungeon::cell(next).area_sort == Room_kind::throne;
  });
}

// Whether the other end of new stairs can go at `place`; each way that it cannot has its own refusal.
Verdict judge_stair_end(Place place, Refusal bad_ground, Refusal room, Refusal order) {
  const db_dungeon& cell = Dungeon::cell(place);
  if (cell.area_sort == Room_kind::hard_stone_block || cell.area_floor_sort == Terrain::water) {
    return bad_ground;
  }
  // Open floor and areas that cannot be walked may be dug through; any other walkable room is in
  // the way.
  if (cell.area_sort != Room_kind::open_floor && is_walkable(cell.area_sort)) return room;
  if (cell.build_stat != Build_stat::none) return order;
  return {};
}

Verdict judge_stairs_up(Place place) {
  if (place.floor == Dungeon::entrance.floor) return Refusal::second_exit;
  return judge_stair_end(place.toward(Direction::up_stair), Refusal::bad_ground_above, Refusal::room_above,
                         Refusal::order_above);
}

Verdict judge_stairs_down(Place place) {
  // Nobody has seen what lies under the deepest floor, so there they are dug blind.
  if (place.floor == Dungeon::max_floor) {
    // An empty verdict means no objection, so above `limit_floor` the deepest floor can be dug
    // further.
    return place.floor >= Dungeon::limit_floor ? Verdict{Refusal::deepest_floor} : Verdict{};
  }
  if (Dungeon::cell(place).area_floor_sort == Terrain::hard_stone) return Refusal::stairs_in_hard_stone;
  return judge_stair_end(place.toward(Direction::down_stair), Refusal::bad_ground_below, Refusal::room_below,
                         Refusal::order_below);
}

// What the room itself asks of its ground and its surroundings.
Refusals judge_surroundings(const db_room& room, Place place) {
  Refusals refusals;
  const auto note = [&](Verdict verdict) {
    if (verdict) refusals.push_back(*verdict);
  };
  if (room.floor_limit == 1 && Dungeon::cell(place).area_floor_sort != Terrain::soil) {
    note(Refusal::needs_soil);
  }
  if (room.dir_up_stair_yn) note(judge_stairs_up(place));
  // Stairs down are judged only if nothing was refused so far, so a room with stairs both ways
  // does not list the faults of both ends.
  if (room.dir_down_stair_yn && refusals.empty()) note(judge_stairs_down(place));
  if (room.no == Room_kind::core && !beside_throne(place)) note(Refusal::not_beside_throne);
  return refusals;
}

Refusals judge_order(const db_room& room, Place place) {
  const db_dungeon& cell = Dungeon::cell(place);
  if (cell.build_stat != Build_stat::none) return {Refusal::already_ordered};

  // Putting a kind where it already stands replaces it and adds no second one, so the limits on
  // number let it pass.
  const bool rebuilt = cell.area_sort == room.no;
  const bool unique = room.no == Room_kind::throne || room.no == Room_kind::core;
  Refusals refusals;
  if (place.floor == Dungeon::entrance.floor && cell.area_sort == Room_kind::stairs_up) {
    refusals.push_back(Refusal::entrance);
  }
  if (unique && !rebuilt && Room::get_room_num(room.no) == 0) {
    refusals.push_back(Refusal::only_one_in_dungeon);
  }
  // The entrance and the limit for the whole dungeon can be refused together; the tests below up
  // to the surroundings answer with one refusal each.
  if (!refusals.empty()) return refusals;

  if (room.only_one_yn && !rebuilt && stands_on_floor(room.no, place.floor)) {
    return {Refusal::only_one_on_floor};
  }
  if (!room.cost().affordable()) return {Refusal::too_dear};
  if (cell.area_sort == Room_kind::hard_stone_block) return {Refusal::hard_stone};
  if (cell.area_floor_sort == Terrain::water) return {Refusal::water};
  return judge_surroundings(room, place);
}

// Marks the areas on other floors that an order will change: the ends of the old stairs and of the new.
void mark_partners(Room_kind kind, Place place, Build_stat mark) {
  // The old ends are found from the room that still stands at `place`, so this must run before
  // that room is replaced. On the deepest floor a new end lies on the spare floor below.
  for (const Place partner : stair_partners(place)) Dungeon::cell(partner).build_stat = mark;
  for (const Place partner : new_stair_partners(kind, place)) Dungeon::cell(partner).build_stat = mark;
}

}  // namespace

Refusals place_order(Room_kind kind, Place place) {
  const db_room& room = Room::area_arr[kind];
  // A refused order returns here, before anything is paid or marked.
  if (Refusals refusals = judge_order(room, place); !refusals.empty()) return refusals;

  // `judge_order` has just found the cost affordable, so the result is not looked at.
  room.cost().try_pay();
  db_dungeon& cell = Dungeon::cell(place);
  cell.build_stat = Build_stat::ordered;
  cell.build_counter = 0;
  mark_partners(kind, place, Build_stat::reserved);
  Build_click::add_order(kind, place);
  Build_click::recount_throne_and_core();
  events().refresh_map();
  return {};
}

bool cancel_order(Place place) {
  const int index = Build_click::find_order(place);
  // Index 0 means that no order stands for this place.
  if (index == 0) return false;
  const db_work_order order = Build_click::work_order_arr[index];

  Room::area_arr[order.content].cost().refund();
  db_dungeon& cell = Dungeon::cell(place);
  cell.build_stat = Build_stat::none;
  cell.build_counter = 0;
  cell.build_counter_b = 0;
  // The old room is still there, as the order was not carried out, so this finds the same ends
  // that `place_order` reserved.
  mark_partners(order.content, place, Build_stat::none);
  for (db_work_devil& worker : Work_devil::work_devil_arr) {
    // Workers on this order drop it and turn homesick; a `job_no` of 0 ties them to none.
    if (worker.job_no != order.no) continue;
    worker.work_stat = Work_stat::homesick;
    worker.job_no = 0;
  }
  Build_click::work_order_arr.remove(index);
  Build_click::recount_throne_and_core();
  events().refresh_map();
  return true;
}

}  // namespace tarnwick
