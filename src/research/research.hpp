#pragma once

#include <string>

#include "shell/catalogue_sizes.hpp"
#include "shell/list.hpp"
#include "shell/room_kind.hpp"

namespace tarnwick {

// The three catalogues, in the order of the panel's tabs.
enum class Research_sort { room = 1, monster, upgrade };

// What each level of an upgrade does.
enum class Upgrade {
  workers = 1,    // one more
  reputation,     // 10 more, for good
  level_cap,      // 5 higher
  build_time,     // 2% of the base off
  revival_time,   // 2% of the base off
  drops,          // 2% more
  depth,          // one floor deeper
  trap_lv,        // one higher
  flame_trap_lv,  // one higher
};
static_assert(upgrade_count == static_cast<int>(Upgrade::flame_trap_lv));

struct db_research_room {
  int no = 0;
  std::string namee;
  int research_point = 0;
  List<int> pre_demand;         // the room researches that must be done first
  List<int> unlock_research;    // those that it puts on offer
  List<Room_kind> unlock_room;  // the rooms that it makes buildable
};

// A monster kind, or an upgrade, whose every level costs the same.
struct db_research_monster {
  int no = 0;
  std::string namee;
  int research_point = 0;
};
using db_research_upgrade = db_research_monster;

struct db_research_room_stat {
  bool research_yn = false;      // done
  bool can_research_yn = false;  // it has been put on offer
  bool first_time = false;       // only carried by saved games
};
using db_research_monster_stat = db_research_room_stat;

struct db_research_upgrade_stat {
  int research_lv = 0;
  int research_max_lv = 0;
  bool can_research_yn = true;
  bool first_time = false;
};

// One cell of the panel's grid.
struct Research_item {
  int no = 0;
  int cost = 0;
};

enum class Research_result { done, not_offered, need_research_point, demand_unmet };

// What can be researched, and how far this game has got. Every table is indexed by research number.
struct Research {
  static inline List<db_research_room> research_room_arr;
  static inline List<db_research_room_stat> research_room_stat_arr;
  static inline List<db_research_monster> research_monster_arr;
  static inline List<db_research_monster_stat> research_monster_stat_arr;
  static inline List<db_research_upgrade> research_upgrade_arr;
  static inline List<db_research_upgrade_stat> research_upgrade_stat_arr;

  // The monster catalogue must have been built first.
  static void init_vars();

  // Each builds its catalogue anew in the current language.
  static void set_research_room_data();
  static void set_research_monster_data();
  static void set_research_upgrade_data();

  // The three state tables at the start of a game.
  static List<db_research_room_stat> starting_room_stats();
  static List<db_research_monster_stat> starting_monster_stats();
  static List<db_research_upgrade_stat> starting_upgrade_stats();

  // On offer, and not yet done or at its highest level.
  static bool is_offered(Research_sort sort, int no);
  static int cost_of(Research_sort sort, int no);
  // All that are on offer, cheapest first, and by number where costs are equal.
  static List<Research_item> offered(Research_sort sort);
  // Every prerequisite of room research `no` is done.
  static bool demands_met(int no);

  // Pays for a research and applies it at once. Unless the answer is `done`, nothing has changed.
  static Research_result research(Research_sort sort, int no);

  // Puts on offer each room research that no chain of offers ever reaches, once its prerequisites are
  // all done: without this, many rooms could never be built. Every other row waits for the row that
  // offers it.
  static void offer_ready_rooms();
  // Room research `no` as play would have left it in a game whose rows stand as in `stats`, had the row
  // been there from the start: offered once a done row offers it or, where no chain of offers reaches it,
  // once its prerequisites are done; never done. For a row that a game saved before it existed.
  static db_research_room_stat grown_room_stat(const List<db_research_room_stat>& stats, int no);
};

}  // namespace tarnwick
