/*
 * Runs one upkeep pass over the whole monster array, healing the living and counting down the
 * dead. Both paths use the same `running_time`, which grows by `Main::run_speed` a pass.
 */
#include "simulation/monster_upkeep.hpp"

#include <algorithm>

#include "shell/arithmetic.hpp"
#include "simulation/showing.hpp"
#include "world/roster.hpp"

namespace tarnwick {
namespace {

// In reserve all monsters heal; in a room, only where an effect says so.
void heal(db_monster& monster) {
  const int percent =
      monster.placed() ? Dungeon::cell_of(monster).effect(Effect::c_recover) : Monster::monster_restore_rate;
  if (percent <= 0) return;

  // Time builds up only where healing applies; otherwise the early return leaves the timer as it
  // stands.
  add_to(monster.running_time, Main::run_speed);
  if (monster.running_time < Monster::monster_restore_time) return;

  const int full = Monster::full_hp(monster);
  add_to(monster.hp, percent_of(full, percent));
  monster.hp = std::min(monster.hp, full);
  monster.running_time = 0;
  show_gauge(monster);
}

// An unpaid revival returns before the gauge is shown, and `running_time` stays past its limit, so
// it is tried again on the next pass.
void await_revival(db_monster& monster) {
  add_to(monster.running_time, Main::run_speed);
  const bool due = monster.running_time >= Monster::revival_wait(monster);
  if (due && !revive_monster(monster, Monster::revival_cost(monster))) return;
  show_gauge(monster);
}

}  // namespace

void tend_monsters() {
  for (db_monster& monster : Monster::monster_arr) {
    if (monster.alive()) {
      heal(monster);
    } else {
      await_revival(monster);
    }
  }
}

}  // namespace tarnwick
