#include "simulation/damage.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "catalogue/equipment.hpp"
#include "platform/random.hpp"
#include "shell/arithmetic.hpp"

namespace tarnwick {
namespace {

using enum Talent_sort;

// Each works on what the one before has left, so their order matters.
constexpr std::array attack_talents{
    heavy_blow, against_class_2, against_class_1, against_odd_lv, against_even_lv,
    day_attack, day_might,       night_attack,    night_might,    might};
constexpr std::array defence_talents{parry, day_guard, day_might, night_guard, night_might, might};

constexpr int night_percent = 120;  // of monsters' blows
constexpr int hunger_factor = 2;    // on the blows that a hungry monster takes

// A blow is worked out exactly, in whole numbers far wider than `int`, and cut to `int` only at the end,
// so that no step of it can overflow and every half rounds where the mathematics puts it.
using Points = std::int64_t;

// Saturating at ±`INT64_MAX`, as `Exact` does.
Points sum(Points first, Points second) {
  Points total = 0;
  if (!__builtin_add_overflow(first, second, &total)) return total;
  return second > 0 ? std::numeric_limits<Points>::max() : -std::numeric_limits<Points>::max();
}

// Worked out exactly and rounded once, halves up: in doubles a percentage can fall just short of a half.
Points share(Points amount, Points percent) {
  return (Exact{amount} * percent / 100).rounded();
}

int at_least_one(Points damage) {
  return std::max(to_int(damage), 1);
}

// `bonus` is in percent.
Points base_damage(Points attack, Points defence, Points multiplier, Points bonus) {
  if (attack + defence == 0) return 0;
  return (Exact{attack} * attack / (attack + defence) * multiplier * (100 + bonus) / 100).rounded();
}

// A blow at an adventurer, whose item may soften it.
Points blow_at(const db_adventurer& adv, Points attack, Points multiplier, Points bonus) {
  const db_equipment& item = Equipment::item(adv.eq);
  return base_damage(attack, Points{adv.def} + item.a_def, multiplier, bonus - item.a_minu_damage);
}

// A blow by an adventurer, whose item may add to it.
Points blow_by(const db_adventurer& adv, Points defence, Points reduction) {
  const db_equipment& item = Equipment::item(adv.eq);
  return base_damage(Points{adv.atk} + item.a_atk, defence, 1, item.a_plus_damage - reduction);
}

// The share of `amount` that a monster's talents of one sort stand for.
Points talent_share(Points amount, Talent_sort sort, const db_monster& monster, const db_adventurer& adv) {
  return share(amount, Func_talent::judge_talent_sort(sort, monster, &adv));
}

}  // namespace

int get_damage(const db_monster& monster, const db_adventurer& adv) {
  const db_dungeon& cell = Dungeon::cell_of(monster);
  if (random_roll(cell.effect(Effect::c_dead))) return adv.hp;
  if (monster.hungry_yn) return 1;

  Points damage = blow_at(adv, Points{monster.atk} + cell.effect(Effect::c_atk), Monster::monster_damage,
                          cell.effect(Effect::c_plus_damage));
  for (const Talent_sort sort : attack_talents)
    damage = sum(damage, talent_share(damage, sort, monster, adv));
  damage = sum(damage, talent_share(adv.max_hp, rend, monster, adv));
  if (!Main::daytime_yn) damage = share(damage, night_percent);
  return at_least_one(damage);
}

int get_damage(const db_adventurer& adv, const db_monster& monster) {
  if (random_roll(Equipment::item(adv.eq).a_dead)) {
    return Func_talent::judge_talent_sort(cheat_death, monster) > 0 ? 1 : monster.hp;
  }

  const db_dungeon& cell = Dungeon::cell_of(monster);
  Points damage =
      blow_by(adv, Points{monster.def} + cell.effect(Effect::c_def), cell.effect(Effect::c_minu_damage));
  for (const Talent_sort sort : defence_talents)
    damage = sum(damage, -talent_share(damage, sort, monster, adv));
  if (monster.hungry_yn) damage = (Exact{damage} * hunger_factor).rounded();
  return at_least_one(damage);
}

int get_damage(const db_doggy& dog, const db_adventurer& adv) {
  const int bonus = Dungeon::cell_of(dog).effect(Effect::d_plus_damage);
  return at_least_one(blow_at(adv, dog.atk, Doggy::doggy_damage, bonus));
}

int get_damage(const db_adventurer& adv, const db_doggy& dog) {
  return at_least_one(blow_by(adv, dog.def, 0));
}

int get_damage(Facility_kind kind, const db_facility& trap, const db_adventurer& adv) {
  const Points per_level = kind == Facility_kind::flame_trap ? Trap::flame_trap_damage : Trap::trap_damage;
  const Points percent = Points{100} + Dungeon::cell_of(trap).effect(Effect::t_plus_damage) -
                         Equipment::item(adv.eq).a_t_minu_damage;
  return at_least_one(share(trap.lv * per_level, percent));
}

}  // namespace tarnwick
