#pragma once

#include <string>
#include <vector>

#include "catalogue/place.hpp"
#include "shell/catalogue_sizes.hpp"
#include "shell/list.hpp"
#include "shell/main_state.hpp"
#include "shell/slots.hpp"
#include "world/dungeon.hpp"
#include "world/known_areas.hpp"

namespace tarnwick {

enum class Adv_kind {
  entrance,  // comes down the stairs from the surface
  dwarf,     // breaks in anywhere
};

enum class Adv_stat {
  normal,
  dying,
  dead,  // to be removed
  leaving,
  gone,  // to be removed
  afraid,
};

enum class Adv_target {
  exploring,
  retracing,  // satisfied, and going back along its route
  lost,       // satisfied, but without a route: exploring afresh
};

// An adventurer in the dungeon, or the row of the catalogue that those of its profession are made from.
struct db_adventurer {
  int idd = 0;  // names it for life, whereas its index in the roster shifts
  Adv_kind sortt = Adv_kind::entrance;
  int pro = 0;  // its profession
  std::string namee;
  int star = 0;  // 1 to 4
  int hp = 0;
  int max_hp = 0;
  int atk = 0;  // these two are without its item
  int def = 0;

  // What each level adds.
  int hp_adv = 0;
  int atk_adv = 0;
  int def_adv = 0;

  int bone = 0;  // what its drop of bone is based on
  int sati = 0;  // its satisfaction, up to `sati_point`
  int sati_point = 0;
  int lv = 0;
  int eq = 0;  // the item that it carries, or 0

  int at_floor = 0;  // 0 once it has walked out
  int at_x = 0;
  int at_y = 0;
  Direction now_dir = Direction::none;
  int dist = 0;              // from the centre of its area, in layout units
  bool dir_back_yn = false;  // it walks toward that centre, not away from it
  bool back_yn = false;      // it retraces its route, which shrinks instead of growing

  Adv_target target_type = Adv_target::exploring;
  bool escape_yn = false;  // once satisfied, it may vanish
  Adv_stat stat = Adv_stat::normal;
  int stat_timer = 0;  // ticks spent dying or leaving
  int max_floor = 0;   // the deepest that it has reached

  // The areas that it came through, normally ending in its own. The three are equally long.
  List<int> route_floor;
  List<int> route_x;
  List<int> route_y;

  Known_areas know_yn_arr;  // holds floors 0 to `max_floor` + 1 at least

  bool random_move = false;  // these three are only carried by saved games
  int typee = 0;
  int modee = 0;

  int battle_cd_time = 0;  // ticks until its next blow at a room
  bool regular_yn = true;  // counted in `Adv::normal_adv_num`: neither a wave's member nor a dwarf

  bool satisfied() const { return sati >= sati_point; }

  int route_length() const { return route_floor.count(); }
  Place route_place(int index) const { return {route_floor[index], route_x[index], route_y[index]}; }
  void push_route(Place place);
  void pop_route();  // an empty route stays so
  void clear_route();
};

enum class Sati_kind { creature_killed = 1, trap_disarmed = 2, dog_killed = 4, new_floor = 5 };

enum class Dir_mode {
  explore = 1,  // into areas that it does not know
  retrace,      // toward the area before the last of its route
  afraid,       // anywhere, or staying
};

enum class Dwarf_event { group = 1, wave };

// The professions, as `db_adventurer::pro` holds them; they index the catalogue, its texts and its pictures.
namespace profession {
constexpr int novice = 1;
constexpr int warrior = 2;
constexpr int magician = 3;
constexpr int knight = 4;
constexpr int thief = 5;
constexpr int priest = 6;
constexpr int berserker = 7;
constexpr int archmage = 8;
constexpr int paladin = 9;
constexpr int assassin = 10;
constexpr int bishop = 11;
constexpr int hero = 12;
constexpr int dwarf_miner = 13;
constexpr int dwarf_warrior = 14;
}  // namespace profession

// The adventurers in the dungeon, and their professions.
struct Adv {
  static_assert(profession_count == profession::dwarf_warrior);
  static constexpr int highest_idd = 100'000'000;  // after which numbers start again at 1
  static constexpr int adv_default_num_day = 60;   // regular entries a day, before reputation
  static constexpr int escape_rate = 20;           // percent of entrance adventurers with `escape_yn`
  static constexpr int battle_cd_time = 24;        // ticks between two blows at a room

  // The classes that `sortt_adv_pro` tells: those who close in, and those who fight at range.
  static constexpr int close_class = 1;
  static constexpr int range_class = 2;

  // By profession: the day from which it comes.
  static constexpr Slots<int, profession_count> adv_profession_time{
      {0, 2, 3, 4, 6, 9, 12, 15, 19, 23, 28, 33, 4, 9}};

  static inline List<db_adventurer> adv_arr;       // in order of entry
  static inline List<db_adventurer> adv_base_arr;  // by profession
  static inline List<bool> adv_unlock_stat_arr;    // by profession: it may come

  // For each floor of the grid, from 0: the `idd` of those on it, in order of arrival.
  static inline std::vector<List<int>> floor_people_no_arr;

  static inline int adv_lv_type = 0;         // levels follow the force (1 to 3) or the day (4 to 6)
  static inline int adv_num_day = 0;         // regular entries a day
  static inline int normal_adv_num = 0;      // regular adventurers present, held to `Main::limit_adv`
  static inline int adv_resource_multi = 0;  // percent added to their drops
  static inline int adv_wave_num = 0;        // members of a wave still to come
  static inline int adv_idd = 0;             // the last number given out
  static inline int trace_idd = 0;           // the one whom the player follows, or 0

  // The roster (adv.cpp)

  static void init_vars();
  // Builds the catalogue anew in the current language.
  static void set_adv_data();
  // Sets `Main::adv_adj_num` from `Main::game_level`.
  static void apply_difficulty();

  // The adventurer numbered `idd`, or null.
  static db_adventurer* find(int idd);

  // Adds it to the head list of the floor that it is on, or removes it.
  static void refresh_floor_people(Change change, const db_adventurer& adv);

  // Takes `adv_arr[index]` out of the roster, its head list and `normal_adv_num`, and stops following it.
  // An item that it still carries returns to the pool.
  static void remove_adv(int index);
  // Removes them all. They count neither as killed nor as escaped.
  static void clear_adv();

  // Arrivals (adv_spawning.cpp)

  // Rolls a newcomer at `place`, and adds it to the roster and to its floor's head list.
  // A regular one is counted in `normal_adv_num`.
  static db_adventurer& get_adv_data(Adv_kind kind, Place place, bool regular_yn = false);
  // Announces a wave and sets `adv_wave_num`; the simulation lets its members in.
  static void adv_wave();
  // Dwarves break in on one floor, all at once. Nothing happens before they are unlocked.
  static void dwarf_wave(Dwarf_event event);

  // Their choices (adv_choices.cpp)

  // Makes these floors unknown to it.
  static void make_adv_know(db_adventurer& adv, int first_floor, int last_floor);
  // The directions that it may take from the centre of its area, in the order of their codes.
  static List<Direction> judge_dir(const db_adventurer& adv, Dir_mode mode);
  // Raises its satisfaction as its profession has it. `creature_lv` is that of a creature killed.
  static void get_sati(db_adventurer& adv, Sati_kind kind, int creature_lv = 0);
  // The class of its profession, 1 or 2, which some talents look at.
  static int sortt_adv_pro(const db_adventurer& adv);
};

}  // namespace tarnwick
