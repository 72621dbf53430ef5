#pragma once

#include "catalogue/doggy.hpp"
#include "catalogue/place.hpp"
#include "platform/group.hpp"
#include "shell/room_kind.hpp"
#include "shell/slots.hpp"
#include "widgets/gauge_bar.hpp"
#include "world/events.hpp"

namespace tarnwick {

struct db_monster;

// The tile of one area of the map. An update for something that it does not show changes nothing.
class Room_mc : public Group {
 public:
  // Draws all that the cell itself says. The board then adds who and what is in the room.
  explicit Room_mc(Place place);

  void add_monster(const db_monster& monster);
  void add_dog(const db_doggy& dog);
  void add_facility(int slot, Gauge gauge);

  // 1 or 2.
  void show_frame(int frame);

  void refresh_bar(int slot, Gauge gauge);
  void refresh_point(const db_doggy& dog);
  void refresh_room_hp();
  void remove_eq();
  void add_new_block(int block);

 private:
  void draw_walls();
  void add_gauge(int slot, Point position, Gauge gauge);

  Place place_;
  Room_kind room_sort_;
  Bitmap* room_picture_;
  Bitmap* eq_mc_ = nullptr;
  Gauge_bar* room_hp_bar_ = nullptr;
  Bitmap* broken_mc_ = nullptr;
  Group* contents_ = nullptr;  // under the broken overlay and the building cover
  Slots<Gauge_bar*, 2> gauges_;
  Slots<Bitmap*, Doggy::kennel_size> doggy_point_mc_arr_;
};

}  // namespace tarnwick
