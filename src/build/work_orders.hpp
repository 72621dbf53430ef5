#pragma once

#include "catalogue/place.hpp"
#include "shell/list.hpp"
#include "shell/room_kind.hpp"

namespace tarnwick {

// What a click on the map means.
enum class Build_type {
  off,         // opens the area's panel
  choosing,    // nothing: the build menu's list is up
  placing,     // `place_order`
  cancelling,  // `cancel_order`
};

// A room that has been paid for, and waits or is being built.
struct db_work_order {
  int no = 0;     // what a worker's `job_no` names it by
  int typee = 1;  // only carried by saved games
  Room_kind content = Room_kind::none;
  int at_floor = 0;
  int at_x = 0;
  int at_y = 0;
  bool work_yn = false;  // a worker has taken it
};

// The build mode and the queue of orders.
struct Build_click {
  static constexpr int highest_job_no = 100'000;  // after which numbers start again at 1
  static constexpr int blocks_per_room = 100;

  static inline Build_type build_type = Build_type::off;
  static inline Room_kind build_room_no = Room_kind::none;  // what is being placed

  static inline int job_no = 0;                      // the last number given out
  static inline List<db_work_order> work_order_arr;  // oldest first

  // Leaves `build_room_no` to the build menu.
  static void init_vars();

  // Only queues it: see placement.hpp for the whole of ordering.
  static void add_order(Room_kind kind, Place place);

  // An order's index in the queue, or 0.
  static int find_order(Place place);
  static int find_order(int no);

  // Sets the counts of the throne and the core: 0 while one stands or is on order, otherwise 1.
  static void recount_throne_and_core();
};

}  // namespace tarnwick
