#pragma once

#include <string>

#include "catalogue/effect.hpp"
#include "shell/catalogue_sizes.hpp"
#include "shell/list.hpp"
#include "shell/slots.hpp"

namespace tarnwick {

// One item. Each exists once in a game.
struct db_equipment {
  int star = 0;  // 1 to 5
  std::string namee;

  // What it gives the area that it lies in: see Effect.
  int c_atk = 0;
  int c_def = 0;
  int c_hp = 0;
  int c_exp = 0;
  int c_plus_damage = 0;
  int c_minu_damage = 0;
  int c_dead = 0;
  int c_vampire = 0;
  int c_recover = 0;
  int t_plus_damage = 0;
  int t_restore = 0;
  int t_resource = 0;
  int d_plus_damage = 0;
  int d_restore = 0;
  int d_resource = 0;

  // What it gives an adventurer: see Carrier_effect.
  int a_atk = 0;
  int a_def = 0;
  int a_hp = 0;
  int a_plus_damage = 0;
  int a_minu_damage = 0;
  int a_dead = 0;
  int a_vampire = 0;
  int a_t_minu_damage = 0;

  int effect(Effect code) const;
  int effect(Carrier_effect code) const;
};

// Where an item is: in the adventurers' pool, with the player, or else carried by an adventurer.
struct db_equipment_stat {
  int at_floor = 0;  // all 0 unless the player has placed it
  int at_x = 0;
  int at_y = 0;
  bool know_yn = false;       // the player has seen it
  bool have_yn = false;       // the player owns it
  bool adv_stock_yn = false;  // it is in the pool
};

// The catalogue of items, and where each is in this game. Both are indexed by item number.
struct Equipment {
  // By star: the chance, per mille, that a new adventurer keeps the item drawn for it.
  static constexpr Slots<int, 5> eq_rate_arr{{80, 50, 30, 10, 5}};

  static inline List<db_equipment> eq_arr;
  static inline List<db_equipment_stat> eq_stat_arr;

  static void init_vars();
  // In a new game: the first item is the player's, and every other is in the adventurers' pool.
  static List<db_equipment_stat> starting_stats();
  // Builds the catalogue anew in the current language.
  static void set_eq_data();

  // The row for the `eq` of an area or an adventurer. For 0, no item, it is a row without effects.
  static const db_equipment& item(int eq);
};

}  // namespace tarnwick
