/*
 * Moves a worker along its route, over stairs or to and fro while idle. Walking and stairs share
 * `stops_short`, which turns a closed way into a new `work_stat`, from which the worker's next
 * choice of move starts.
 */
#include "simulation/worker_movement.hpp"

#include <algorithm>

#include "simulation/showing.hpp"
#include "world/walking.hpp"

namespace tarnwick {
namespace {

constexpr int devil_move_dist = 3;  // layout units a tick

// Gives the route up if the way ahead has closed since it was found. A building site is never closed.
bool stops_short(db_work_devil& worker) {
  // Only a worker that is following a route can lose it; in other states nothing is changed.
  if (worker.work_stat != Work_stat::to_site && worker.work_stat != Work_stat::to_core) return false;
  if (way_ahead_open(worker) || Dungeon::cell(place_ahead(worker)).build_stat != Build_stat::none) {
    return false;
  }
  worker.work_stat = worker.work_stat == Work_stat::to_site ? Work_stat::blocked : Work_stat::homesick;
  return true;
}

}  // namespace

void walk(db_work_devil& worker) {
  // The way is tested only at the door, when the worker is about to leave its area.
  if (take_step(worker, devil_move_dist) == Stride::at_door && stops_short(worker)) turn_to_centre(worker);
  if (is_shown(worker)) events().worker_moved(worker);
}

void take_stairs(db_work_devil& worker) {
  // The landing and the check both depend on the direction, so they come before `now_dir` is
  // cleared.
  const Place landing = place_ahead(worker);
  const bool stopped = stops_short(worker);
  worker.now_dir = Direction::none;
  if (stopped) return;

  if (is_shown(worker)) events().worker_disappeared(worker.idd);
  move_to(worker, landing);
  if (is_shown(worker)) events().worker_appeared(worker);
}

// Outward, `dist` is tested before the step, so it may pass half the room's width by less than one
// step. Inward it is held at 0.
void pace(db_work_devil& worker) {
  const int step = devil_move_dist * Main::run_speed;
  if (worker.now_dir == Direction::none) {
    worker.now_dir = Direction::left;
  } else if (!worker.dir_back_yn) {
    if (worker.dist < Main::room_width / 2) {
      worker.dist += step;
    } else {
      turn_to_centre(worker);
    }
  } else if (worker.dist > 0) {
    worker.dist = std::max(worker.dist - step, 0);
  } else {
    worker.dir_back_yn = false;
  }
  if (is_shown(worker)) events().worker_moved(worker);
}

}  // namespace tarnwick
