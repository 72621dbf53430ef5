#pragma once

#include "catalogue/cost.hpp"
#include "shell/list.hpp"
#include "shell/main_state.hpp"

namespace tarnwick {

// One slot of a kennel, of either kind. A kennel's five records stand together, in slot order.
struct db_doggy {
  int atk = 0;  // these two add up to the kind's `points`, and each is at least 1
  int def = 0;
  int hp = 0;
  int running_time = 0;  // ticks toward revival
  int at_floor = 0;
  int at_x = 0;
  int at_y = 0;
  int at_order = 0;              // 1 to 5
  bool doggy_running_yn = true;  // alive, or its revival is paid for
  bool live_yn = true;
  bool open_yn = false;  // let out: only then does it fight, and count toward the force
};

// The guard dogs. Whatever has a 2 in its name belongs to the second, stronger kind.
struct Doggy {
  static constexpr int kennel_size = 5;
  static constexpr int doggy_damage = 1;  // multiplies the bite of both kinds

  static constexpr int doggy_force = 1;
  static constexpr int doggy_2_force = 2;
  static constexpr int doggy_restore_time = 50 * Main::speed_x_adj;
  static constexpr int doggy_2_restore_time = 75 * Main::speed_x_adj;
  static constexpr Cost doggy_resource_arr{.bone = 10, .soul = 40};
  static constexpr Cost doggy_2_resource_arr{.bone = 15, .soul = 60};

  // The player's choices for new kennels: how many dogs are let out, and how they fight.
  static inline int doggy_default_num = 0;
  static inline int doggy_default_atk = 0;
  static inline int doggy_default_def = 0;
  static inline int doggy_2_default_num = 0;
  static inline int doggy_2_default_atk = 0;
  static inline int doggy_2_default_def = 0;

  static inline List<db_doggy> doggy_arr;
  static inline List<db_doggy> doggy_2_arr;

  static void init_vars();

  // Moves up to `points` of defence into attack, or with a negative number back, leaving each at least 1.
  // False if none moved.
  static bool shift_points(int& atk, int& def, int points);
};

enum class Dog_kind { none, first, second };

// One kind's list, tuning and defaults, for code that treats both kinds alike.
struct Dog_type {
  List<db_doggy>& records;
  int hp;            // of a new or revived dog
  int points;        // attack plus defence
  int restore_time;  // uncut
  Cost cost;         // of a revival, uncut
  int& default_num;
  int& default_atk;
  int& default_def;
};
const Dog_type& dog_type(Dog_kind kind);

}  // namespace tarnwick
