#pragma once

#include <array>
#include <vector>

#include "catalogue/doggy.hpp"
#include "catalogue/place.hpp"
#include "platform/group.hpp"
#include "shell/room_kind.hpp"
#include "shell/slots.hpp"
#include "widgets/gauge_bar.hpp"
#include "world/cell.hpp"
#include "world/events.hpp"

namespace tarnwick {

// All that an area's tile is drawn from: two tiles of one recipe look the same, so a board drawn anew
// can keep the tiles whose recipe is as it was.
struct Tile_recipe {
  struct Monster {
    int slot = 0;
    int pic = 0;
    Gauge gauge;
    bool operator==(const Monster&) const = default;
  };
  struct Dog {
    int slot = 0;
    bool live_yn = false;
    bool operator==(const Dog&) const = default;
  };
  struct Facility {
    int slot = 0;
    Gauge gauge;
    bool operator==(const Facility&) const = default;
  };

  // What the cell itself says. The board then adds who and what is in the room, and only dogs let out.
  explicit Tile_recipe(Place place);

  Terrain terrain;
  Room_kind kind;
  int eq;
  bool destroy_yn;
  int room_hp;
  int room_max_hp;
  Build_stat build_stat;
  int blocks;
  bool room_walk_yn;
  std::array<bool, 4> doorways;  // up, left, down, right
  std::vector<Monster> monsters;
  std::vector<Dog> dogs;
  std::vector<Facility> facilities;

  bool operator==(const Tile_recipe&) const = default;
};

// The tile of one area of the map. An update for something that it does not show changes nothing.
class Room_mc : public Group {
 public:
  Room_mc(Place place, const Tile_recipe& recipe);

  // 1 or 2.
  void show_frame(int frame);

  void refresh_bar(int slot, Gauge gauge);
  void refresh_point(const db_doggy& dog);
  void refresh_room_hp();
  void remove_eq();
  void add_new_block(int block);

 private:
  void draw_walls(const Tile_recipe& recipe);
  void add_monster(const Tile_recipe::Monster& monster);
  void add_dog(const Tile_recipe::Dog& dog);
  void add_facility(const Tile_recipe::Facility& facility);
  void add_gauge(int slot, Point position, Gauge gauge);
  void show_dot(int slot, bool live_yn);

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
