/*
 * Holds the game's running totals against the targets in the goal slots. Once all slots pass in
 * one check, the state leaves `open`, and later checks return at once.
 */
#include "world/goals.hpp"

#include "world/dungeon.hpp"

namespace tarnwick {

int goal_value(Goal goal) {
  switch (goal) {
    case Goal::none: break;
    case Goal::reputation: return Dungeon::dungeon_reputation;
    case Goal::force: return Dungeon::dungeon_force;
    case Goal::adv_kill: return Main::adv_kills;
    case Goal::adv_escape: return Main::adv_escape;
    case Goal::trapping: return Main::trap_trigger;
    case Goal::doggy_dead: return Main::doggy_dead;
    case Goal::monster_create: return Main::monster_create;
    case Goal::bone_collect: return Main::bone_collect;
    case Goal::soul_collect: return Main::soul_collect;
    case Goal::resentment_collect: return Main::resentment_collect;
    case Goal::rp_collect: return Main::rp_collect;
    case Goal::food_collect: return Main::food_collect;
    case Goal::room_build: return Main::room_build_num;
  }
  return 0;
}

bool goal_reached(int slot) {
  const Goal goal = Main::game_goal_arr[slot];
  // Meeting the target exactly is enough.
  return goal == Goal::none || goal_value(goal) >= Main::game_goal_num_arr[slot];
}

void check_goals() {
  if (Main::make_goal_stat != Goal_stat::open) return;
  for (int slot = 1; slot <= goal_slot_count; ++slot) {
    // Nothing is remembered between checks: force can fall again, so a goal reached earlier must
    // still hold now.
    if (!goal_reached(slot)) return;
  }
  Main::make_goal_stat = Goal_stat::met;
}

}  // namespace tarnwick
