/*
 * Changes a monster's title and stats together through retitle; the title is stored only in the
 * monster's boss field, 0 for none, so its holder is found by searching the roster.
 */
#include "world/titles.hpp"

#include "shell/arithmetic.hpp"
#include "world/gauges.hpp"

namespace tarnwick {
namespace {

struct Rank {
  int add_hp;   // percent
  double rise;  // multiply attack and defence: as the title is given, and as it is taken
  double fall;
};

Rank rank_of(int title) {
  constexpr Rank last_boss{.add_hp = 300, .rise = 2, .fall = 0.25};
  constexpr Rank general{.add_hp = 100, .rise = 1.3, .fall = 0.5};
  return title == last_boss_title ? last_boss : general;
}

void retitle(db_monster& monster, int title, int add_hp, double factor) {
  // Read before add_hp changes, so that reset_hp can apply the old share to the new maximum.
  const double hp_rate = Monster::count_hp_rate(monster);
  monster.boss = title;
  monster.add_hp = add_hp;
  monster.atk = round_up(monster.atk * factor);
  monster.def = round_up(monster.def * factor);
  Monster::reset_hp(monster, hp_rate);
  show_gauge(monster);
}

void demote(db_monster& monster) {
  // Without the check, rank_of(0) would halve an untitled monster as a general. A last boss raised
  // from 100 attack to 200 drops to 50.
  if (monster.boss != 0) retitle(monster, 0, 0, rank_of(monster.boss).fall);
}

}  // namespace

db_monster* title_holder(int title) {
  const int index = Monster::monster_arr.find([title](const db_monster& one) { return one.boss == title; });
  return index == 0 ? nullptr : &Monster::monster_arr[index];
}

void grant_title(db_monster& monster, int title) {
  // Goes first, so that a monster granted the title it already holds isn't demoted twice.
  demote(monster);
  clear_title(title);
  const Rank rank = rank_of(title);
  retitle(monster, title, rank.add_hp, rank.rise);
}

void clear_title(int title) {
  if (db_monster* holder = title_holder(title)) demote(*holder);
}

}  // namespace tarnwick
