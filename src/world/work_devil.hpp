#pragma once

#include "catalogue/place.hpp"
#include "shell/list.hpp"

namespace tarnwick {

enum class Work_stat {
  idle,         // paces in its area
  setting_out,  // has an order and a route, and starts from the next centre
  to_site,
  blocked,  // on its way to the site; searches again at the next centre
  building,
  to_core,
  homesick,  // searches for a route to the core at each centre
};

// One worker devil.
struct db_work_devil {
  int idd = 0;  // its index in the roster
  int at_floor = 0;
  int at_x = 0;
  int at_y = 0;
  Direction now_dir = Direction::left;
  bool dir_back_yn = false;      // it walks toward the centre of its area, not away from it
  int dist = 0;                  // from that centre, in layout units
  List<Direction> target_route;  // the moves still to make
  Work_stat work_stat = Work_stat::idle;
  int job_no = 0;  // the `no` of its order, or 0
};

// The workers who carry out the player's orders.
struct Work_devil {
  static constexpr int build_time_ori = 24;
  static inline int build_time = build_time_ori;  // ticks for each block laid, as research has cut them

  static inline List<db_work_devil> work_devil_arr;

  // One worker, at the core: the dungeon must have been reset first.
  static void init_vars();

  // Adds an idle worker at the core, or while there is none, beside the last one.
  static db_work_devil& add_worker();
};

}  // namespace tarnwick
