/*
 * Keeps the queue of paid orders, which can be looked up by place or by job number. Numbers are
 * given out in a circle and 0 is never one of them. The throne and core counts are worked out from
 * the map and this queue together.
 */
#include "build/work_orders.hpp"

#include "world/dungeon.hpp"

namespace tarnwick {

void Build_click::init_vars() {
  build_type = Build_type::off;
  job_no = 0;
  work_order_arr.clear();
}

void Build_click::add_order(Room_kind kind, Place place) {
  // Once the numbers start again, one that a pending order still holds is passed over.
  do {
    job_no = job_no < highest_job_no ? job_no + 1 : 1;
  } while (find_order(job_no) != 0);
  // The record is pushed without a place, and `move_to` then fills in its three coordinates.
  move_to(work_order_arr.push({.no = job_no, .content = kind}), place);
}

int Build_click::find_order(Place place) {
  return work_order_arr.find([&](const db_work_order& order) { return place_of(order) == place; });
}

int Build_click::find_order(int no) {
  return work_order_arr.find([&](const db_work_order& order) { return order.no == no; });
}

void Build_click::recount_throne_and_core() {
  const auto recount = [](Room_kind kind, Place last_built) {
    // One cell answers for the built room, while the entire queue is searched for an order.
    const bool stands = Dungeon::cell(last_built).area_sort == kind;
    const bool ordered = work_order_arr.find([&](const auto& order) { return order.content == kind; }) != 0;
    // This sets the count outright rather than adjusting it, so calling it twice does no harm.
    Room::set_room_num(kind, stands || ordered ? 0 : 1);
  };
  recount(Room_kind::throne, Dungeon::throne_place());
  recount(Room_kind::core, Dungeon::core_place());
}

}  // namespace tarnwick
