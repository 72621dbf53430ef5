#pragma once

#include <string>

#include "catalogue/cost.hpp"
#include "catalogue/effect.hpp"
#include "catalogue/place.hpp"
#include "shell/list.hpp"
#include "shell/room_kind.hpp"

namespace tarnwick {

// One kind of room.
struct db_room {
  Room_kind no = Room_kind::none;
  std::string namee;
  int bone_cost = 0;
  int soul_cost = 0;
  int resentment_cost = 0;
  int sortt = 0;        // its tab of the build menu, 1 to 3; 0 if it is never offered
  int floor_limit = 0;  // 1 if it stands only on soil
  int star = 0;         // 1 to 10; a tab lists its rooms by it
  std::string dsc;      // empty for the rooms that their effects describe

  bool setup_yn = false;     // it takes an item
  bool destroy_yn = false;   // adventurers attack it
  bool only_one_yn = false;  // at most one on a floor
  int room_hp = 0;
  int room_max_hp = 0;

  // Its ways out.
  bool dir_up_yn = false;
  bool dir_left_yn = false;
  bool dir_down_yn = false;
  bool dir_right_yn = false;
  bool dir_up_stair_yn = false;
  bool dir_down_stair_yn = false;

  // What it gives every area of its floor while it stands unbroken: see Effect.
  int floor_c_atk = 0;
  int floor_c_def = 0;
  int floor_c_hp = 0;
  int floor_c_exp = 0;
  int floor_c_plus_damage = 0;
  int floor_c_minu_damage = 0;
  int floor_c_dead = 0;
  int floor_c_vampire = 0;
  int floor_c_recover = 0;
  int floor_t_plus_damage = 0;
  int floor_t_restore = 0;
  int floor_t_resource = 0;
  int floor_d_plus_damage = 0;
  int floor_d_restore = 0;
  int floor_d_resource = 0;

  Cost cost() const { return {bone_cost, soul_cost, resentment_cost}; }
  bool opens(Direction direction) const;
  int effect(Effect code) const;
};

// What one game knows of a kind of room.
struct db_room_stat {
  bool can_use = false;  // the build menu offers it
  int shop_num = 0;      // these two are only carried by saved games
  int free_num = 0;
  int num = 0;              // how many more may be ordered, with `Main::key` added
  bool first_time = false;  // it wears the "new" mark
};

// The catalogue of rooms, and which of them this game has unlocked. Both are indexed by Room_kind.
struct Room {
  static constexpr int unlimited_num = 999'999;  // the count of every kind but the throne and the core

  static inline List<db_room> area_arr;
  static inline List<db_room_stat> area_stat_arr;

  static void init_vars();
  // Builds the catalogue anew in the current language.
  static void set_room_data();
  // The state of the kinds at the start of a game.
  static List<db_room_stat> starting_stats();

  // For the throne and the core: 0 while one stands or is on order, otherwise 1.
  static int get_room_num(Room_kind kind);
  static void set_room_num(Room_kind kind, int count);
};

}  // namespace tarnwick
