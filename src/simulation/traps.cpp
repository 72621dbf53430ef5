/*
 * Picks one ready facility of the given kind in the adventurer's area, spends it and applies its
 * effect. Harmful kinds first ask `disarms`, which thieves and assassins pass; the lures skip that
 * question. Effects write straight into the adventurer's record, and watchers are told only if it
 * is on the shown floor.
 */
#include "simulation/traps.hpp"

#include <algorithm>

#include "shell/arithmetic.hpp"
#include "simulation/damage.hpp"
#include "simulation/facility_upkeep.hpp"
#include "simulation/fights.hpp"
#include "world/facilities.hpp"

namespace tarnwick {
namespace {

// On attack and defence.
constexpr double fear_factor = 0.8;
constexpr double star_light_factor = 1.3;

// As shares of an adventurer's maximum.
constexpr double spring_healing = 0.5;
constexpr double spring_sati = 0.1;
constexpr double melody_sati = 0.2;

// Thieves and assassins get the better of every trap, and enjoy it.
bool disarms(db_adventurer& adv) {
  if (adv.pro != profession::thief && adv.pro != profession::assassin) return false;
  Adv::get_sati(adv, Sati_kind::trap_disarmed);
  return true;
}

void scale_strength(db_adventurer& adv, double factor) {
  adv.atk = round_half_up(adv.atk * factor);
  adv.def = round_half_up(adv.def * factor);
}

void set_stat(db_adventurer& adv, Adv_stat stat) {
  adv.stat = stat;
  if (is_shown(adv)) events().adventurer_changed(adv);
}

// A disarmed trap still goes through `wound`, with 0 damage, and is not added to `trap_trigger`.
void strike(db_adventurer& adv, int damage) {
  const bool disarmed = disarms(adv);
  if (!disarmed) add_to(Main::trap_trigger, 1);
  wound(adv, disarmed ? 0 : damage);
}

// This one counts toward the goal only when it fails to frighten.
void frighten(db_adventurer& adv) {
  // `disarms` is asked first, so a thief gains its satisfaction here, while a priest or bishop
  // resists without any.
  if (disarms(adv) || adv.pro == profession::priest || adv.pro == profession::bishop) {
    add_to(Main::trap_trigger, 1);
  } else {
    scale_strength(adv, fear_factor);
    set_stat(adv, Adv_stat::afraid);
  }
}

void teleport(db_adventurer& adv) {
  if (disarms(adv)) return;
  adv.stat = Adv_stat::leaving;
  add_to(Main::trap_trigger, 1);
}

// Adds a share of the maximum, not of what is missing, then caps the result. With a maximum of 80
// and a share of 0.5, 30 becomes 70 and 60 becomes 80.
void top_up(int& value, int maximum, double share) {
  add_to(value, round_half_up(maximum * share));
  value = std::min(value, maximum);
}

void bless(db_adventurer& adv) {
  top_up(adv.hp, adv.max_hp, spring_healing);
  top_up(adv.sati, adv.sati_point, spring_sati);
  if (adv.stat != Adv_stat::afraid) return;

  // Undoes `frighten` by dividing by the same factor: an attack of 50 fell to 40 and returns to
  // 50. The check above matters, since dividing an unafraid adventurer's values would strengthen
  // it.
  adv.atk = round_half_up(adv.atk / fear_factor);
  adv.def = round_half_up(adv.def / fear_factor);
  set_stat(adv, Adv_stat::normal);
}

// Satisfaction from a lure does not turn an adventurer homeward.
void lure(db_adventurer& adv, Facility_kind kind) {
  if (kind == Facility_kind::bless_spring) bless(adv);
  if (kind == Facility_kind::herb) adv.hp = adv.max_hp;
  if (kind == Facility_kind::melody) top_up(adv.sati, adv.sati_point, melody_sati);
  if (kind == Facility_kind::star_light) scale_strength(adv, star_light_factor);
  if (is_shown(adv)) events().adventurer_helped(adv.idd);
}

}  // namespace

bool spring_trap(db_adventurer& adv, Facility_kind kind, Battle_sounds& sounds) {
  // Someone already afraid must not be frightened again, or the factor would apply twice while
  // `bless` undoes it once. Leaving before the search also keeps the trap unspent.
  if (kind == Facility_kind::fear_trap && adv.stat == Adv_stat::afraid) return false;

  const auto traps = facilities_at(place_of(adv));
  const auto trap = std::ranges::find_if(
      traps, [&](const db_facility& one) { return one.running_time >= period_of(kind, one); });
  if (trap == traps.end()) return false;
  // Spent before its effect is known, so a trap that is disarmed or resisted is used up too.
  spend(kind, *trap);

  switch (kind) {
    case Facility_kind::trap:
    case Facility_kind::flame_trap:
      sounds.raise(Battle_sound::trap, adv);
      strike(adv, get_damage(kind, *trap, adv));
      return true;
    case Facility_kind::fear_trap:
      sounds.raise(Battle_sound::magic_trap, adv);
      frighten(adv);
      return false;
    case Facility_kind::teleport_trap:
      sounds.raise(Battle_sound::teleport, adv);
      teleport(adv);
      return false;
    default:
      sounds.raise(Battle_sound::recover, adv);
      lure(adv, kind);
      return false;
  }
}

}  // namespace tarnwick
