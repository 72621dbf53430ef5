#include "simulation/departure.hpp"

#include "platform/random.hpp"
#include "simulation/drops.hpp"
#include "world/walking.hpp"

namespace tarnwick {
namespace {

constexpr int flight_tenths = 3;            // the chance of fleeing, at each centre
constexpr int fading_time = Main::fps_num;  // ticks that dying and leaving take

// Even one that has just been struck down in its turn may get away, and leaves nothing then. One crushed
// by a collapse, which falls between turns, has no such chance: it dies, and leaves what the dead leave.
bool flees(const db_adventurer& adv, bool standing) {
  return standing && adv.escape_yn && adv.satisfied() && at_centre(adv) && adv.stat_timer == 0 &&
         random_pick(10) <= flight_tenths;
}

void fade_away(db_adventurer& adv, Battle_sounds& sounds) {
  const bool dying = adv.stat == Adv_stat::dying;
  if (adv.stat_timer == 0) {
    if (dying) {
      adv_drop_resource(adv);
      adv_drop_eq(adv);
    }
    sounds.raise(dying ? Battle_sound::man_dead : Battle_sound::teleport, adv);
    if (is_shown(adv)) events().adventurer_changed(adv);
  }
  add_to(adv.stat_timer, Main::run_speed);
  if (adv.stat_timer >= fading_time) adv.stat = dying ? Adv_stat::dead : Adv_stat::gone;
}

void book_departure(const db_adventurer& adv) {
  const bool walked_out = adv.at_floor == 0;
  if (!walked_out && adv.stat == Adv_stat::dead) {
    add_to(Main::adv_kills, 1);
    return;
  }
  add_to(Main::adv_escape, 1);
  // Who gave up and walked out has nothing good to tell.
  if (!walked_out || adv.satisfied()) {
    Dungeon::dungeon_reputation_count(Change::add, Reputation_kind::adventurer, adv.sati);
  }
}

}  // namespace

void close_turn(db_adventurer& adv, bool standing, Battle_sounds& sounds) {
  if (flees(adv, standing)) adv.stat = Adv_stat::leaving;
  if (adv.stat == Adv_stat::dying || adv.stat == Adv_stat::leaving) fade_away(adv, sounds);
}

void remove_departed() {
  for (int index = Adv::adv_arr.count(); index >= 1; --index) {
    const db_adventurer& adv = Adv::adv_arr[index];
    if (adv.at_floor > 0 && adv.stat != Adv_stat::dead && adv.stat != Adv_stat::gone) continue;

    book_departure(adv);
    const int idd = adv.idd;
    const int floor = adv.at_floor;
    Adv::remove_adv(index);
    events().head_count_changed(floor);
    if (floor == Dungeon::now_floor) events().adventurer_disappeared(idd);
  }
}

}  // namespace tarnwick
