#pragma once

#include "catalogue/cost.hpp"
#include "shell/list.hpp"
#include "shell/main_state.hpp"

// Traps, lures and production rooms. They all work in cycles: paid for, then counted up, then ready.
namespace tarnwick {

// One placed facility, of any of the twelve kinds. A room's records stand together, in slot order.
struct db_facility {
  int lv = 1;            // multiplies cost, damage and force; only plain and flame traps rise above 1
  int running_time = 0;  // ticks into the current cycle
  int at_floor = 0;
  int at_x = 0;
  int at_y = 0;
  int at_order = 1;        // its slot in the room: 2 for the second trap of a double room
  bool running_yn = true;  // the current cycle is paid for
  int target_no = 0;       // training rooms only: the `no` of the monster in it, or 0
};

// The four traps and the four lures. Times are in ticks; costs are for one re-arming, at level 1.
struct Trap {
  static constexpr int trap_restore_time = 50 * Main::speed_x_adj;
  static constexpr int flame_trap_restore_time = 50 * Main::speed_x_adj;
  static constexpr int fear_trap_restore_time = 85 * Main::speed_x_adj;
  static constexpr int teleport_trap_restore_time = 85 * Main::speed_x_adj;
  static constexpr int bless_spring_restore_time = 85 * Main::speed_x_adj;
  static constexpr int herb_restore_time = 55 * Main::speed_x_adj;
  static constexpr int melody_restore_time = 55 * Main::speed_x_adj;
  static constexpr int star_light_restore_time = 80 * Main::speed_x_adj;

  static constexpr Cost trap_resource_arr{.bone = 50};
  static constexpr Cost flame_trap_resource_arr{.bone = 200};
  static constexpr Cost fear_trap_resource_arr{.soul = 20};
  static constexpr Cost teleport_trap_resource_arr{.resentment = 15};
  static constexpr Cost bless_spring_resource_arr{.resentment = 20};
  static constexpr Cost herb_resource_arr{.bone = 80};
  static constexpr Cost melody_resource_arr{.resentment = 20};
  static constexpr Cost star_light_resource_arr{.resentment = 10};

  // For each level.
  static constexpr int trap_damage = 5;
  static constexpr int flame_trap_damage = 8;
  static constexpr int trap_lv_force = 1;
  static constexpr int flame_trap_lv_force = 2;

  static constexpr int fear_trap_force = 1;
  static constexpr int fear_trap_units = 5;  // how many times each fear trap counts its force

  // The level of newly built traps, and the highest that research allows so far.
  static constexpr int starting_limit_lv = 10;
  static inline int trap_default_lv = 1;
  static inline int flame_trap_default_lv = 1;
  static inline int trap_limit_lv = starting_limit_lv;
  static inline int flame_trap_limit_lv = starting_limit_lv;

  static inline List<db_facility> trap_arr;
  static inline List<db_facility> flame_trap_arr;
  static inline List<db_facility> fear_trap_arr;
  static inline List<db_facility> teleport_trap_arr;
  static inline List<db_facility> bless_spring_arr;
  static inline List<db_facility> herb_arr;
  static inline List<db_facility> melody_arr;
  static inline List<db_facility> star_light_arr;

  static void init_vars();
};

// The production rooms. No effect shortens their cycles or cuts their costs.
struct Func {
  static constexpr int training_restore_time = 25 * Main::speed_x_adj;
  static constexpr int trainingS_restore_time = 42 * Main::speed_x_adj;
  static constexpr int alchemy_restore_time = 180 * Main::speed_x_adj;
  static constexpr int farm_restore_time = 2 * Main::game_timer_day;

  static constexpr Cost training_resource_arr{.bone = 10, .soul = 1};
  static constexpr Cost trainingS_resource_arr{.bone = 25, .soul = 2};
  static constexpr Cost alchemy_resource_arr{.bone = 300, .resentment = 10};
  static constexpr Cost farm_resource_arr{.bone = 20, .soul = 5};

  // What one cycle yields.
  static constexpr int training_expp = 100;
  static constexpr int trainingS_expp = 200;
  static constexpr int alchemy_points = 1;
  static constexpr int farm_food = 10;

  static inline List<db_facility> training_arr;
  static inline List<db_facility> trainingS_arr;  // advanced training
  static inline List<db_facility> alchemy_arr;
  static inline List<db_facility> farm_arr;

  static void init_vars();
};

// In the order in which they are paid for on each tick.
enum class Facility_kind {
  none,
  trap,
  fear_trap,
  flame_trap,
  teleport_trap,
  bless_spring,
  herb,
  melody,
  star_light,
  training,
  trainingS,
  alchemy,
  farm,
};
constexpr int facility_kind_count = 12;

constexpr bool is_production(Facility_kind kind) {
  return kind >= Facility_kind::training;
}

constexpr bool is_training(Facility_kind kind) {
  return kind == Facility_kind::training || kind == Facility_kind::trainingS;
}

// One kind's list and tuning, for code that treats all kinds alike.
struct Facility_type {
  List<db_facility>& records;
  int restore_time;  // uncut
  Cost cost;         // uncut, at level 1
};
const Facility_type& facility_type(Facility_kind kind);

}  // namespace tarnwick
