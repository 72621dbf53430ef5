/*
 * Starts the roster afresh and adds workers, whose idd follows from its count.
 */
#include "world/work_devil.hpp"

#include "world/dungeon.hpp"

namespace tarnwick {

void Work_devil::init_vars() {
  build_time = build_time_ori;
  // Emptied before adding, so that the first worker gets idd 1.
  work_devil_arr.clear();
  add_worker();
}

db_work_devil& Work_devil::add_worker() {
  db_work_devil worker{.idd = work_devil_arr.count() + 1};
  move_to(worker, Dungeon::has_core() ? Dungeon::core_place() : place_of(work_devil_arr.last()));
  return work_devil_arr.push(worker);
}

}  // namespace tarnwick
