// What there is to research, and how much of it a new game starts with.

#include "research/research.hpp"
#include "shell/lang.hpp"
#include "shell/slots.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

using enum Room_kind;

// Multiplied by the square of a monster's stars: one star costs 15 points, two cost 60 and three
// cost 135.
constexpr int points_per_star_squared = 15;

// clang-format off
const List<db_research_room> room_researches{
    {.no = 1, .research_point = 10, .unlock_research = {8}, .unlock_room = {ember_shrine}},
    {.no = 2, .research_point = 10, .unlock_research = {9}, .unlock_room = {boulder_shrine}},
    {.no = 3, .research_point = 10, .unlock_research = {10}, .unlock_room = {gale_shrine}},
    {.no = 4, .research_point = 10, .unlock_research = {11}, .unlock_room = {shadow_shrine}},
    {.no = 5, .research_point = 10, .unlock_research = {12}, .unlock_room = {star_shrine}},
    {.no = 6, .research_point = 10, .unlock_research = {7, 13}},
    {.no = 7, .research_point = 20, .pre_demand = {6}, .unlock_research = {14}},
    {.no = 8, .research_point = 40, .pre_demand = {1, 7}, .unlock_room = {inferno_temple}},
    {.no = 9, .research_point = 40, .pre_demand = {2, 7}, .unlock_room = {mountain_temple}},
    {.no = 10, .research_point = 40, .pre_demand = {3, 7}, .unlock_room = {tempest_temple}},
    {.no = 11, .research_point = 40, .pre_demand = {4, 7}, .unlock_room = {eclipse_temple}},
    {.no = 12, .research_point = 40, .pre_demand = {5, 7}, .unlock_room = {cosmos_temple}},
    {.no = 13, .research_point = 20, .pre_demand = {6}, .unlock_research = {24, 21}},
    {.no = 14, .research_point = 30, .pre_demand = {7}, .unlock_research = {16, 15}},
    {.no = 15, .research_point = 70, .pre_demand = {11, 13}, .unlock_room = {black_fang_altar}},
    {.no = 16, .research_point = 80, .pre_demand = {5, 14}, .unlock_research = {25}, .unlock_room = {blood_pool}},
    {.no = 17, .research_point = 30, .pre_demand = {3, 6}, .unlock_research = {22}, .unlock_room = {bless_spring}},
    {.no = 18, .research_point = 30, .pre_demand = {4, 6}, .unlock_research = {23}, .unlock_room = {fear_trap}},
    {.no = 19, .research_point = 40, .pre_demand = {3, 13}, .unlock_room = {teleport_trap}},
    {.no = 20, .research_point = 250, .pre_demand = {40, 25}, .unlock_room = {mending_idol}},
    {.no = 21, .research_point = 30, .pre_demand = {13}},
    {.no = 22, .research_point = 110, .pre_demand = {17, 21}, .unlock_room = {double_fear_trap}},
    {.no = 23, .research_point = 110, .pre_demand = {18, 21}, .unlock_room = {double_teleport_trap}},
    {.no = 24, .research_point = 40, .pre_demand = {13, 1}},
    {.no = 25, .research_point = 160, .pre_demand = {16, 21}, .unlock_room = {blood_fountain}},
    {.no = 26, .research_point = 10, .unlock_research = {27}, .unlock_room = {monster_kennel, trap_kennel}},
    {.no = 27, .research_point = 60, .pre_demand = {26, 12}, .unlock_room = {kennel_2}},
    {.no = 28, .research_point = 120, .pre_demand = {27, 21}, .unlock_room = {hall_of_the_pack}},
    {.no = 29, .research_point = 10, .unlock_research = {30, 31}},
    {.no = 30, .research_point = 40, .pre_demand = {1, 31}, .unlock_research = {37}, .unlock_room = {flame_trap}},
    {.no = 31, .research_point = 20, .pre_demand = {29}, .unlock_research = {38}, .unlock_room = {tinkers_bench, stairs_both}},
    {.no = 32, .research_point = 20, .pre_demand = {2}, .unlock_research = {39}, .unlock_room = {bone_yard}},
    {.no = 33, .research_point = 30, .pre_demand = {4, 6}, .unlock_research = {40}, .unlock_room = {hex_altar}},
    {.no = 34, .research_point = 60, .pre_demand = {38}, .unlock_research = {35, 36}},
    {.no = 35, .research_point = 70, .pre_demand = {34}, .unlock_room = {double_monster_room}},
    {.no = 36, .research_point = 70, .pre_demand = {34}, .unlock_room = {double_trap}},
    {.no = 37, .research_point = 120, .pre_demand = {36, 8}, .unlock_room = {double_flame_trap}},
    {.no = 38, .research_point = 50, .pre_demand = {31, 42}, .unlock_room = {clockwork_shop}},
    {.no = 39, .research_point = 70, .pre_demand = {32, 9}, .unlock_room = {ossuary}},
    {.no = 40, .research_point = 100, .pre_demand = {33, 11}, .unlock_room = {great_hex_altar}},
    {.no = 41, .research_point = 30, .pre_demand = {26, 4}, .unlock_room = {hounds_rest}},
    {.no = 42, .research_point = 20, .pre_demand = {29}, .unlock_room = {spike_forge}},
    {.no = 43, .research_point = 50, .pre_demand = {24}, .unlock_research = {47}, .unlock_room = {claw_totem}},
    {.no = 44, .research_point = 50, .pre_demand = {24}, .unlock_research = {48}, .unlock_room = {hide_totem}},
    {.no = 45, .research_point = 60, .pre_demand = {4, 24}, .unlock_research = {46}, .unlock_room = {training}},
    {.no = 46, .research_point = 100, .pre_demand = {45, 14}, .unlock_room = {advanced_training}},
    {.no = 47, .research_point = 90, .pre_demand = {43, 21}, .unlock_room = {great_claw_totem}},
    {.no = 48, .research_point = 90, .pre_demand = {44, 21}, .unlock_room = {great_hide_totem}},
    {.no = 49, .research_point = 10, .unlock_research = {50, 51}},
    {.no = 50, .research_point = 20, .pre_demand = {2, 49}, .unlock_room = {herb}},
    {.no = 51, .research_point = 10, .pre_demand = {49}, .unlock_room = {farm}},
    {.no = 52, .research_point = 40, .pre_demand = {21}, .unlock_room = {melody}},
    {.no = 53, .research_point = 40, .pre_demand = {21}, .unlock_room = {star_light}},
    {.no = 54, .research_point = 120, .pre_demand = {38, 42}, .unlock_room = {master_trapworks}},
};
// clang-format on

struct Upgrade_row {
  // The price of each single level, not of the whole upgrade: ten workers at 10 points come to
  // 100.
  int research_point;
  // Copied into the state table at the start of a game, and it is that copy which is_offered()
  // compares the level with. The limit also bounds the effect: 30 levels of build_time at 2% take
  // off 60%, so the time cannot reach zero.
  int max_lv;
};

// By Upgrade.
constexpr Slots<Upgrade_row, upgrade_count> upgrades{
    {{{10, 10}, {10, 100}, {20, 18}, {20, 30}, {20, 30}, {10, 50}, {15, 95}, {5, 10}, {5, 10}}}};

}  // namespace

// Resets progress as well as building the catalogues, so it belongs to the start of a game. The
// set_ functions leave the state tables alone and can be called by themselves when the language
// changes. Both monster steps read Monster::monster_base_arr, which is why that must be filled
// beforehand.
void Research::init_vars() {
  set_research_room_data();
  research_room_stat_arr = starting_room_stats();
  set_research_monster_data();
  research_monster_stat_arr = starting_monster_stats();
  set_research_upgrade_data();
  research_upgrade_stat_arr = starting_upgrade_stats();
}

// The constant table holds no names, so the texts of the current language must be in Lang before
// this runs. Rows are looked up by position elsewhere, so a row's place in the table has to match
// its number, and every number in its two research lists must be that of an existing row.
void Research::set_research_room_data() {
  // Copies the whole table, so the names can be filled in while the original stays unchanged for
  // starting_room_stats().
  research_room_arr = room_researches;
  for (db_research_room& row : research_room_arr) row.namee = Lang::text_research_arr[row.no];
}

void Research::set_research_monster_data() {
  // Without clearing, a second call would append every kind again, and the count that offered()
  // loops over would double.
  research_monster_arr.clear();
  // cost_of() finds a kind by its position, so monster_base_arr has to list the kinds in the order
  // of their numbers, starting at 1.
  for (const db_monster& kind : Monster::monster_base_arr) {
    research_monster_arr.push({kind.sortt, kind.namee, kind.star * kind.star * points_per_star_squared});
  }
}

// Number, name and price come from three places that share one numbering, that of Upgrade: 4 is
// build_time, at 20 points a level. The highest level is not part of the catalogue.
void Research::set_research_upgrade_data() {
  research_upgrade_arr.clear();
  for (int no = 1; no <= upgrade_count; ++no) {
    research_upgrade_arr.push({no, Lang::text_research_upgrade_arr[no], upgrades[no].research_point});
  }
}

// Reads the constant table, so it does not depend on set_research_room_data() having run. One
// state is pushed per row, in order, which keeps both tables on the same index. Rows without
// prerequisites start on offer: 1 to 6, 26, 29 and 49. Any other row waits for a finished research
// to offer it.
List<db_research_room_stat> Research::starting_room_stats() {
  List<db_research_room_stat> stats;
  for (const db_research_room& row : room_researches)
    stats.push({.can_research_yn = row.pre_demand.empty(), .first_time = true});
  return stats;
}

// Kinds whose syn_class is 1 start on offer, and others start closed. finish_monster_research()
// opens no further kinds, so this choice is not widened by research.
List<db_research_monster_stat> Research::starting_monster_stats() {
  List<db_research_monster_stat> stats;
  for (const db_monster& kind : Monster::monster_base_arr)
    stats.push({.can_research_yn = kind.syn_class == 1});
  // Replaces the whole state, so a starting kind is done and no longer on offer, even if its
  // syn_class is 1. Only the research table is filled here; the can_use flag of the monster is not
  // touched. The loop above must come first, as this one writes to entries that it pushed.
  for (int kind : Monster::starting_kinds) stats[kind] = {.research_yn = true};
  return stats;
}

// Every upgrade is on offer from the beginning, since can_research_yn is true by default, and
// starts at level 0. It drops out of the offers only once its level reaches the limit set here,
// such as 18 for level_cap.
List<db_research_upgrade_stat> Research::starting_upgrade_stats() {
  List<db_research_upgrade_stat> stats;
  for (const Upgrade_row& row : upgrades) stats.push({.research_max_lv = row.max_lv});
  return stats;
}

}  // namespace tarnwick
