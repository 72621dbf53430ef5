#pragma once

#include <array>
#include <string>

#include "catalogue/cost.hpp"
#include "shell/catalogue_sizes.hpp"
#include "shell/list.hpp"
#include "shell/main_state.hpp"
#include "shell/slots.hpp"
#include "world/talent.hpp"

namespace tarnwick {

struct db_adventurer;

// One of the player's monsters, or the row of the catalogue that monsters of its kind are made from.
struct db_monster {
  int no = 0;     // names it for life, whereas its index in the roster shifts
  int star = 0;   // 1 to 5; also the food that it eats each day
  int sortt = 0;  // its kind
  int pic = 0;
  std::string namee;
  int hp = 0;      // 0 while it is dead
  int max_hp = 0;  // before bonuses: see `Monster::full_hp`
  int add_hp = 0;  // the bonus from its title, in percent
  int atk = 0;
  int def = 0;
  List<int> pro_talent_arr;  // its kind's candidates for the first talent
  Slots<int, 2> talent_arr;

  // What each level adds.
  int hp_adv = 0;
  int atk_adv = 0;
  int def_adv = 0;

  int boss = 0;  // its title: 1 the highest, 2 to 5 the four lesser ones, 0 none

  int syn_class = 0;   // 1 is made by the player, 2 and 3 by joining two of the class before
  int syn_couple = 0;  // the kind that it can be joined with
  int syn_target = 0;  // and the kind that comes of it

  int lv = 0;
  int expp = 0;  // toward the next level

  // The price of making it, on which revivals are based too.
  int bone = 0;
  int soul = 0;
  int resentment = 0;

  int at_floor = 0;  // all 0 while it is in reserve
  int at_x = 0;
  int at_y = 0;
  int at_order = 0;  // its slot in the room, 1 or 2

  int running_time = 0;    // ticks toward its next healing, or while dead toward its revival
  int dead_time = 0;       // how often it has died
  bool hungry_yn = false;  // it went without food at dawn

  bool alive() const { return hp > 0; }
  bool placed() const { return at_floor > 0; }
  Cost price() const { return {bone, soul, resentment}; }
};

// What one game knows of a kind of monster.
struct db_monster_base_stat {
  bool can_use = false;  // the player may make it
  int shop_num = 0;      // these three are only carried by saved games; `num` has `Main::key` added
  int free_num = 0;
  int num = 0;
  bool first_time = false;  // it wears the "new" mark
};

// The player's monsters, their kinds and their talents.
struct Monster {
  static constexpr int highest_no = 100'000'000;  // after which numbers start again at 1
  static constexpr int starting_limit_monster = 999;
  static constexpr int starting_lv_limit = 10;
  static constexpr int synthesis_lv = 30;            // from which two monsters can be joined
  static constexpr std::array starting_kinds{1, 2};  // those that need no research
  static constexpr int made_syn_class = 1;           // of the kinds that the player makes, not joins

  static constexpr int monster_revival_time_ori = 240 * Main::speed_x_adj;
  static constexpr int monster_restore_time = 20 * Main::speed_x_adj;  // one healing step
  static constexpr int monster_restore_rate = 2;                       // percent regained in it, in reserve
  static constexpr int monster_damage = 1;                             // multiplies every blow
  static constexpr int monster_force = 1;                              // multiplies star times level

  static inline List<db_monster> monster_arr;  // in order of making
  static inline int monster_no = 0;            // the last number given out
  static inline int limit_monster = 0;
  static inline int lv_limit = 0;
  static inline int monster_revival_time = 0;  // at level 5, as research has cut it

  static inline List<db_monster_talent> monster_talent_arr;
  static inline List<db_monster> monster_base_arr;  // by kind
  static inline List<db_monster_base_stat> monster_base_stat_arr;

  static void init_vars();

  // Each builds its catalogue anew in the current language.
  static void set_monster_talent_data();
  static void set_monster_base_data();

  // The state of the kinds at the start of a game.
  static List<db_monster_base_stat> starting_base_stats();

  // Adds a monster of `kind` to the roster, at level 1 and in reserve, with two talents drawn.
  // The price, the roster's limit, the force and the goal's counter are the caller's business.
  static db_monster& get_monster_value(int kind);
  // A talent whose rarity is within one of `star`.
  static int get_new_talent(int star);

  // The monster numbered `no`, or null.
  static db_monster* find(int no);

  // Experience for a blow that took `damage` from `victim`, and from training. Either may raise one level.
  static void get_expp(db_monster& monster, const db_adventurer& victim, int damage);
  static void get_pure_expp(db_monster& monster, int amount);

  // What it adds to the force of the dungeon.
  static int force_of(const db_monster& monster);

  // `max_hp` with the bonuses of its title and of the area that it stands in.
  static int full_hp(const db_monster& monster);

  // Around any change to those bonuses: take the monster's share of its full hit points before (a real
  // number, `hp` / `full_hp`), and give it that share of its new full hit points after, rounded halves
  // up. Neither kills nor revives.
  static double count_hp_rate(const db_monster& monster);
  static void reset_hp(db_monster& monster, double hp_rate);

  // The ticks that a dead monster waits, and what it then costs to bring it back.
  static int revival_wait(const db_monster& monster);
  static Cost revival_cost(const db_monster& monster);
};

}  // namespace tarnwick
