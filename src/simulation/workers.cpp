#include "simulation/workers.hpp"

#include "build/construction.hpp"
#include "build/work_orders.hpp"
#include "simulation/showing.hpp"
#include "simulation/worker_movement.hpp"
#include "world/route_search.hpp"
#include "world/walking.hpp"

namespace tarnwick {
namespace {

// A free worker takes an order that it stands on or can reach.
bool offer(const db_work_order& order, db_work_devil& worker, Route_search& search) {
  if (worker.job_no != 0) return false;

  if (place_of(worker) == place_of(order)) {
    worker.target_route.clear();
    worker.work_stat = Work_stat::to_site;
  } else if (search.judge_route(worker, place_of(order))) {
    worker.work_stat = Work_stat::setting_out;
  } else {
    return false;
  }
  worker.job_no = order.no;
  turn_to_centre(worker);
  return true;
}

void hand_out_orders(Route_search& search) {
  for (db_work_order& order : Build_click::work_order_arr) {
    for (db_work_devil& worker : Work_devil::work_devil_arr) {
      if (order.work_yn) break;
      order.work_yn = offer(order, worker, search);
    }
  }
}

// Puts a pause of one tick before the first move.
void set_out(db_work_devil& worker) {
  List<Direction> route{Direction::none};
  for (const Direction move : worker.target_route) route.push(move);
  worker.target_route = std::move(route);
  worker.work_stat = Work_stat::to_site;
}

// Drops the move just made. At the end of the route the worker becomes `then`.
void follow_route(db_work_devil& worker, Work_stat then) {
  if (!worker.target_route.empty()) worker.target_route.remove(1);
  if (worker.target_route.empty()) worker.work_stat = then;
}

void look_for_way_home(db_work_devil& worker, Route_search& search) {
  const bool found = Dungeon::has_core() && search.judge_route(worker, Dungeon::core_place());
  worker.work_stat = found ? Work_stat::to_core : Work_stat::homesick;
}

// With no other way to its site, the worker leaves the order to someone else.
void look_for_way_round(db_work_devil& worker, Route_search& search) {
  if (const int index = Build_click::find_order(worker.job_no); index != 0) {
    db_work_order& order = Build_click::work_order_arr[index];
    if (search.judge_route(worker, place_of(order))) {
      worker.work_stat = Work_stat::to_site;
      return;
    }
    order.work_yn = false;
  }
  worker.job_no = 0;
  look_for_way_home(worker, search);
}

void choose_next_move(db_work_devil& worker, Route_search& search) {
  worker.dir_back_yn = false;  // every walk starts outward, whatever a saved game says
  switch (worker.work_stat) {
    case Work_stat::setting_out: set_out(worker); break;
    case Work_stat::to_site: follow_route(worker, Work_stat::building); break;
    case Work_stat::blocked: look_for_way_round(worker, search); break;
    case Work_stat::to_core: follow_route(worker, Work_stat::idle); break;
    default:
      if (Dungeon::has_core() && place_of(worker) != Dungeon::core_place()) {
        look_for_way_home(worker, search);
      } else {
        worker.work_stat = Work_stat::idle;
      }
  }
  if (worker.work_stat != Work_stat::to_site && worker.work_stat != Work_stat::to_core) return;

  worker.now_dir = worker.target_route[1];
  if (is_stair(worker.now_dir)) take_stairs(worker);
}

// True once the last block is laid.
bool lay_blocks(const db_work_devil& worker) {
  db_dungeon& site = Dungeon::cell_of(worker);
  if (site.build_stat == Build_stat::ordered) site.build_stat = Build_stat::building;

  add_to(site.build_counter, Main::run_speed);
  if (site.build_counter >= Work_devil::build_time) {
    site.build_counter = 0;
    add_to(site.build_counter_b, 1);
    if (is_shown(worker)) events().block_laid(place_of(worker), site.build_counter_b);
  }
  return site.build_counter_b >= Build_click::blocks_per_room;
}

void finish_order(db_work_devil& worker) {
  if (const int index = Build_click::find_order(worker.job_no); index != 0) {
    const db_work_order order = Build_click::work_order_arr[index];
    Build_click::work_order_arr.remove(index);
    Build_room_click::build_room(order.content, place_of(order));
  }
  worker.work_stat = Work_stat::homesick;
  worker.job_no = 0;
}

}  // namespace

void run_workers() {
  Route_search search;
  hand_out_orders(search);
  for (db_work_devil& worker : Work_devil::work_devil_arr) {
    if (worker.work_stat == Work_stat::idle) {
      pace(worker);
    } else if (worker.work_stat == Work_stat::building) {
      if (!lay_blocks(worker)) continue;
      finish_order(worker);
      search = {};  // the grid is no longer the one that it looked at
    } else if (at_centre(worker)) {
      choose_next_move(worker, search);
    } else {
      walk(worker);
    }
  }
}

}  // namespace tarnwick
