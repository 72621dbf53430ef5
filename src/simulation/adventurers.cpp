/*
 * Runs one turn for each adventurer on the roster: it decides at a centre or walks elsewhere, then
 * climbs stairs or meets the area, and `close_turn` settles flight and death. A choice made at a
 * centre only sets `now_dir`: walking starts on a later turn, but a stair is taken at once.
 */
#include "simulation/adventurers.hpp"

#include "simulation/arrival.hpp"
#include "simulation/decisions.hpp"
#include "simulation/departure.hpp"
#include "world/walking.hpp"

namespace tarnwick {
namespace {

constexpr int move_dist = 1;  // layout units a tick

// Keeps its route and its map as it enters an area.
void note_new_area(db_adventurer& adv) {
  if (adv.back_yn) {
    adv.pop_route();
  } else {
    adv.push_route(place_of(adv));
    adv.know_yn_arr.mark(place_of(adv));
  }
}

void walk(db_adventurer& adv) {
  const Stride stride = take_step(adv, move_dist);
  if (stride == Stride::at_door && !way_ahead_open(adv)) turn_to_centre(adv);
  if (stride == Stride::crossed) note_new_area(adv);
  if (is_shown(adv)) events().adventurer_moved(adv);
}

void take_stairs(db_adventurer& adv) {
  const int old_floor = adv.at_floor;
  if (is_shown(adv)) events().adventurer_disappeared(adv.idd);
  // Taken off before `move_to` changes the place and added after it, so that each call sees the
  // floor it is about.
  Adv::refresh_floor_people(Change::remove, adv);
  move_to(adv, place_ahead(adv));
  note_new_area(adv);
  Adv::refresh_floor_people(Change::add, adv);

  if (adv.at_floor > adv.max_floor) {
    Adv::get_sati(adv, Sati_kind::new_floor);
    adv.max_floor = adv.at_floor;
    // Reaching floor 3 with a `max_floor` of 2 raises it to 3 and passes 4 as both ends of the
    // range.
    Adv::make_adv_know(adv, adv.at_floor + 1, adv.at_floor + 1);
  }

  events().head_count_changed(old_floor);
  events().head_count_changed(adv.at_floor);
  if (is_shown(adv)) events().adventurer_appeared(adv);
  if (adv.idd == Adv::trace_idd && adv.at_floor > 0) events().followed_to_floor(old_floor, adv.at_floor);
}

void act(db_adventurer& adv, Battle_sounds& sounds) {
  if (at_centre(adv)) {
    decide(adv);
    if (adv.now_dir == Direction::stay && is_shown(adv)) events().adventurer_moved(adv);
  } else {
    walk(adv);
  }

  if (is_stair(adv.now_dir)) {
    take_stairs(adv);
  } else if (at_centre(adv)) {
    meet_area(adv, sounds);
  }
}

}  // namespace

void move_adventurers(Battle_sounds& sounds) {
  for (db_adventurer& adv : Adv::adv_arr) {
    // Read before `act`, which can change `stat`: `close_turn` needs to know how the turn began.
    const bool standing = adv.stat == Adv_stat::normal || adv.stat == Adv_stat::afraid;
    if (adv.hp > 0 && standing) act(adv, sounds);
    close_turn(adv, standing, sounds);
  }
}

}  // namespace tarnwick
