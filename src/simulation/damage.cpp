#include "simulation/damage.hpp"

#include <algorithm>
#include <array>
#include <cmath>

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

constexpr double night_factor = 1.2;  // on monsters' blows
constexpr double hunger_factor = 2;   // on the blows that a hungry monster takes

// Damage stays a double to the end, so that no step of it can overflow.
double rounded(double value) {
  return std::floor(value + 0.5);
}

int at_least_one(double damage) {
  return std::max(to_int(damage), 1);
}

// `bonus` is in percent.
double base_damage(double attack, double defence, double multiplier, double bonus) {
  if (attack + defence == 0) return 0;
  return rounded(attack * attack / (attack + defence) * multiplier * (100 + bonus) / 100);
}

// A blow at an adventurer, whose item may soften it.
double blow_at(const db_adventurer& adv, double attack, double multiplier, double bonus) {
  const db_equipment& item = Equipment::item(adv.eq);
  return base_damage(attack, static_cast<double>(adv.def) + item.a_def, multiplier,
                     bonus - item.a_minu_damage);
}

// A blow by an adventurer, whose item may add to it.
double blow_by(const db_adventurer& adv, double defence, double reduction) {
  const db_equipment& item = Equipment::item(adv.eq);
  return base_damage(static_cast<double>(adv.atk) + item.a_atk, defence, 1, item.a_plus_damage - reduction);
}

// The share of `amount` that a monster's talents of one sort stand for.
double talent_share(double amount, Talent_sort sort, const db_monster& monster, const db_adventurer& adv) {
  return rounded(amount * Func_talent::judge_talent_sort(sort, monster, &adv) / 100);
}

}  // namespace

int get_damage(const db_monster& monster, const db_adventurer& adv) {
  const db_dungeon& cell = Dungeon::cell_of(monster);
  if (random_roll(cell.effect(Effect::c_dead))) return adv.hp;
  if (monster.hungry_yn) return 1;

  double damage = blow_at(adv, static_cast<double>(monster.atk) + cell.effect(Effect::c_atk),
                          Monster::monster_damage, cell.effect(Effect::c_plus_damage));
  for (const Talent_sort sort : attack_talents) damage += talent_share(damage, sort, monster, adv);
  damage += talent_share(adv.max_hp, rend, monster, adv);
  if (!Main::daytime_yn) damage = rounded(damage * night_factor);
  return at_least_one(damage);
}

int get_damage(const db_adventurer& adv, const db_monster& monster) {
  if (random_roll(Equipment::item(adv.eq).a_dead)) {
    return Func_talent::judge_talent_sort(cheat_death, monster) > 0 ? 1 : monster.hp;
  }

  const db_dungeon& cell = Dungeon::cell_of(monster);
  double damage = blow_by(adv, static_cast<double>(monster.def) + cell.effect(Effect::c_def),
                          cell.effect(Effect::c_minu_damage));
  for (const Talent_sort sort : defence_talents) damage -= talent_share(damage, sort, monster, adv);
  if (monster.hungry_yn) damage *= hunger_factor;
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
  const double per_level = kind == Facility_kind::flame_trap ? Trap::flame_trap_damage : Trap::trap_damage;
  const double percent =
      100.0 + Dungeon::cell_of(trap).effect(Effect::t_plus_damage) - Equipment::item(adv.eq).a_t_minu_damage;
  return at_least_one(rounded(trap.lv * per_level * percent / 100));
}

}  // namespace tarnwick
