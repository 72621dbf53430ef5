#include "world/work_devil.hpp"

#include "world/dungeon.hpp"
#include "world/route_search.hpp"

namespace tarnwick {

void Work_devil::init_vars() {
  build_time = build_time_ori;
  work_devil_arr.clear();
  add_worker();
}

db_work_devil& Work_devil::add_worker() {
  db_work_devil worker{.idd = work_devil_arr.count() + 1};
  move_to(worker, Dungeon::has_core() ? Dungeon::core_place() : place_of(work_devil_arr.last()));
  return work_devil_arr.push(worker);
}

bool Work_devil::judge_route(db_work_devil& worker, Place target) {
  return Route_search{}.judge_route(worker, target);
}

}  // namespace tarnwick
