/*
 * Decides which researches are on offer, takes payment for one and applies its effect to the
 * game's other tables. A research passes the checks, is paid for, and then goes to the finishing
 * function of its sort. Room researches form a graph: finishing one offers the rows it names, and
 * offer_ready_rooms() then adds rows that no such chain reaches. The progress lives in the static
 * state tables, indexed from 1 by research number like the catalogues.
 */
#include "research/research.hpp"

#include <algorithm>
#include <vector>

#include "catalogue/facility.hpp"
#include "catalogue/room.hpp"
#include "shell/arithmetic.hpp"
#include "world/adv.hpp"
#include "world/events.hpp"
#include "world/monster.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

constexpr int reputation_per_lv = 10;
constexpr int level_cap_per_lv = 5;
constexpr int percent_per_lv = 2;

int catalogue_size(Research_sort sort) {
  switch (sort) {
    case Research_sort::room: return Research::research_room_arr.count();
    case Research_sort::monster: return Research::research_monster_arr.count();
    case Research_sort::upgrade: return Research::research_upgrade_arr.count();
  }
  return 0;
}

bool all_done(const List<int>& demands, const std::vector<bool>& done) {
  return std::ranges::all_of(demands, [&done](int demand) { return done[demand]; });
}

// By room research: whether offers alone, one leading to the next from those that a game starts with,
// ever put it on offer. Offered is not the same as done: a row can be offered and still wait for a
// prerequisite that nothing offers.
std::vector<bool> reached_by_offers() {
  // One extra slot in each vector, because rows are numbered from 1.
  const List<db_research_room>& rows = Research::research_room_arr;
  std::vector<bool> offered(rows.count() + 1);
  std::vector<bool> done(rows.count() + 1);
  for (const db_research_room& row : rows) offered[row.no] = row.pre_demand.empty();
  // Repeats until a round finishes nothing new. A row once done stays done, so this must end. Row
  // 31 offers row 38, which also needs 42; no row offers 42, so 38 counts as reached and 42 does
  // not.
  for (bool progress = true; progress;) {
    progress = false;
    for (const db_research_room& row : rows) {
      if (!offered[row.no] || done[row.no] || !all_done(row.pre_demand, done)) continue;
      done[row.no] = true;
      progress = true;
      for (int next : row.unlock_research) offered[next] = true;
    }
  }
  return offered;
}

// The row must be marked done before offer_ready_rooms(), which reads that mark. With 3 already
// done, finishing 6 offers 7 and 13 by name, and 17 because its demands 3 and 6 are now met.
void finish_room_research(int no) {
  const db_research_room& row = Research::research_room_arr[no];
  Research::research_room_stat_arr[no].research_yn = true;
  for (int next : row.unlock_research) Research::research_room_stat_arr[next].can_research_yn = true;
  for (Room_kind kind : row.unlock_room) Room::area_stat_arr[kind].can_use = true;
  Research::offer_ready_rooms();
}

void finish_monster_research(int kind) {
  Research::research_monster_stat_arr[kind].research_yn = true;
  Monster::monster_base_stat_arr[kind].can_use = true;
}

// Applies one level, so it must run exactly once per level bought: several cases add a step to a
// running total.
void raise_upgrade(Upgrade upgrade) {
  const int lv = ++Research::research_upgrade_stat_arr[upgrade].research_lv;
  // Worked out from the base time and the whole level, so the cuts do not compound: 200 ticks at
  // level 3 become 188. At the highest level, 30, 40% of the base is left.
  const auto shortened = [lv](int ticks) {
    return round_half_up(ticks * (100.0 - percent_per_lv * lv) / 100);
  };
  switch (upgrade) {
    case Upgrade::workers:
      // A new worker needs the map refreshed only if it stands on the current floor.
      if (Work_devil::add_worker().at_floor == Dungeon::now_floor) events().refresh_map();
      break;
    case Upgrade::reputation:
      Dungeon::dungeon_reputation_count(Change::add, Reputation_kind::research, reputation_per_lv);
      break;
    case Upgrade::level_cap: add_to(Monster::lv_limit, level_cap_per_lv); break;
    case Upgrade::build_time: Work_devil::build_time = shortened(Work_devil::build_time_ori); break;
    case Upgrade::revival_time:
      Monster::monster_revival_time = shortened(Monster::monster_revival_time_ori);
      events().refresh_tiles();  // the bars of the dead
      break;
    case Upgrade::drops: Adv::adv_resource_multi = percent_per_lv * lv; break;
    case Upgrade::depth: add_to(Dungeon::limit_floor, 1); break;
    case Upgrade::trap_lv: add_to(Trap::trap_limit_lv, 1); break;
    case Upgrade::flame_trap_lv: add_to(Trap::flame_trap_limit_lv, 1); break;
  }
}

}  // namespace

bool Research::is_offered(Research_sort sort, int no) {
  if (sort == Research_sort::upgrade) {
    const db_research_upgrade_stat& stat = research_upgrade_stat_arr[no];
    return stat.can_research_yn && stat.research_lv < stat.research_max_lv;
  }
  // One expression serves both tables because the two state types are aliases of each other.
  const auto& stat = (sort == Research_sort::room ? research_room_stat_arr : research_monster_stat_arr)[no];
  return stat.can_research_yn && !stat.research_yn;
}

int Research::cost_of(Research_sort sort, int no) {
  if (sort == Research_sort::room) return research_room_arr[no].research_point;
  return (sort == Research_sort::monster ? research_monster_arr : research_upgrade_arr)[no].research_point;
}

List<Research_item> Research::offered(Research_sort sort) {
  List<Research_item> items;
  for (int no = 1; no <= catalogue_size(sort); ++no) {
    if (is_offered(sort, no)) items.push({no, cost_of(sort, no)});
  }
  // Items are gathered by number, and a stable sort keeps that order among equal costs.
  std::ranges::stable_sort(items, {}, &Research_item::cost);
  return items;
}

bool Research::demands_met(int no) {
  // A row without prerequisites passes, as all_of is true for an empty list.
  return std::ranges::all_of(research_room_arr[no].pre_demand,
                             [](int demand) { return research_room_stat_arr[demand].research_yn; });
}

Research_result Research::research(Research_sort sort, int no) {
  // Every check comes before the payment, and their order settles the answer. Row 8 costs 40 and
  // needs 1 and 7: with 1 done but not 7, 30 points give need_research_point and 40 give
  // demand_unmet.
  if (!is_offered(sort, no)) return Research_result::not_offered;
  const int cost = cost_of(sort, no);
  if (Main::get_r_value(Resource::research_point) < cost) return Research_result::need_research_point;
  if (sort == Research_sort::room && !demands_met(no)) return Research_result::demand_unmet;

  Main::add_r_value(Resource::research_point, -cost);
  switch (sort) {
    case Research_sort::room: finish_room_research(no); break;
    case Research_sort::monster: finish_monster_research(no); break;
    case Research_sort::upgrade: raise_upgrade(Upgrade{no}); break;
  }
  return Research_result::done;
}

db_research_room_stat Research::grown_room_stat(const List<db_research_room_stat>& stats, int no) {
  // The saved table may be shorter than the catalogue; rows past its end count as not done.
  const auto done = [&stats](int row) { return row <= stats.count() && stats[row].research_yn; };
  const db_research_room& row = research_room_arr[no];
  const bool offered_by_done = std::ranges::any_of(research_room_arr, [&](const db_research_room& other) {
    return done(other.no) && std::ranges::find(other.unlock_research, no) != other.unlock_research.end();
  });
  // Rows that offers do reach are left out here, so they are not offered early. Row 42 is offered
  // as soon as 29 is done.
  const bool ready = !reached_by_offers()[no] && std::ranges::all_of(row.pre_demand, done);
  return {.can_research_yn = row.pre_demand.empty() || offered_by_done || ready, .first_time = true};
}

void Research::offer_ready_rooms() {
  // Depends on the catalogue alone, not on the game's progress. Flags are only ever set here, so
  // calling this again does no harm.
  const std::vector<bool> reached = reached_by_offers();
  for (const db_research_room& row : research_room_arr) {
    if (!reached[row.no] && demands_met(row.no)) research_room_stat_arr[row.no].can_research_yn = true;
  }
}

}  // namespace tarnwick
