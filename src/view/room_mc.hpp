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

// All that an area's tile is drawn from: two tiles of one recipe look the same, so a board laid anew
// keeps the tiles that hold the recipe that the game gives now.
struct Tile_recipe {
  enum class Cover { none, building, reserved };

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
  Cover cover;  // ordered and being built look alike
  int blocks;
  bool room_walk_yn;
  std::array<bool, 4> doorways;  // up, left, down, right
  std::vector<Monster> monsters;
  std::vector<Dog> dogs;
  std::vector<Facility> facilities;

  bool operator==(const Tile_recipe&) const = default;
};

// The tile of one area of the map. It holds the recipe that it was drawn from, and each update draws
// from that recipe, changed. An update for something that it does not show draws nothing.
class Room_mc : public Group {
 public:
  // `frame` is the room picture's, 1 or 2.
  Room_mc(Place place, Tile_recipe recipe, int frame);

  const Tile_recipe& recipe() const { return recipe_; }
  // Draws it anew from `recipe` if that is another. True if it did.
  bool lay(Tile_recipe recipe, int frame);

  void show_frame(int frame);

  void refresh_bar(int slot, Gauge gauge);
  void refresh_point(const db_doggy& dog);
  void refresh_room_hp();
  void remove_eq();
  void add_new_block(int block);

 private:
  void draw_recipe(int frame);
  void draw_walls();
  void add_monster(Tile_recipe::Monster& monster);
  void add_dog(Tile_recipe::Dog& dog);
  void add_facility(Tile_recipe::Facility& facility);
  void add_gauge(int slot, Point position, Gauge& gauge);
  void add_block(int block);
  void show_gauge(int slot);
  void show_dot(int slot);
  void show_room_hp();

  Place place_;
  Tile_recipe recipe_;
  Room_kind room_sort_;
  Bitmap* room_picture_ = nullptr;
  Bitmap* eq_mc_ = nullptr;
  Gauge_bar* room_hp_bar_ = nullptr;
  Bitmap* broken_mc_ = nullptr;
  Group* contents_ = nullptr;  // under the broken overlay and the building cover
  // Each drawn bar and dot, with the entry of the recipe that it shows.
  Slots<Gauge_bar*, 2> gauges_;
  Slots<Gauge*, 2> shown_gauges_;
  Slots<Bitmap*, Doggy::kennel_size> doggy_point_mc_arr_;
  Slots<Tile_recipe::Dog*, Doggy::kennel_size> shown_dogs_;
};

}  // namespace tarnwick
