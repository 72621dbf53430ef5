#include "world/monster.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/random.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "world/adv.hpp"
#include "world/dungeon.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

constexpr int hp_per_growth_point = 5;
constexpr int revival_base_lv = 5;       // the level that waits exactly `monster_revival_time`
constexpr int expp_per_victim_lv = 100;  // for taking the whole of a victim's health

// By a monster's star: a roll of 1 to 100 up to `lower` draws a talent of one star less, one up to
// `same` a talent of its own star, and any other a talent of one star more.
struct Talent_rate {
  int lower;
  int same;
};
constexpr Slots<Talent_rate, 5> talent_rate_arr{{{{0, 55}, {50, 85}, {50, 85}, {50, 85}, {55, 100}}}};

int next_no() {
  do {
    Monster::monster_no = Monster::monster_no < Monster::highest_no ? Monster::monster_no + 1 : 1;
  } while (Monster::find(Monster::monster_no) != nullptr);
  return Monster::monster_no;
}

void level_up(db_monster& monster) {
  monster.expp = 0;
  Dungeon::dungeon_force_count(Change::remove, monster);
  ++monster.lv;

  const double growth = Func_talent::judge_talent_sort(Talent_sort::growth, monster);
  add_to(monster.max_hp, monster.hp_adv + hp_per_growth_point * growth);
  add_to(monster.atk, monster.atk_adv + growth);
  add_to(monster.def, monster.def_adv + growth);
  monster.hp = Monster::full_hp(monster);
  Dungeon::dungeon_force_count(Change::add, monster);
}

// What the next level asks: more for each star, and ever more for each level.
double expp_to_level_up(const db_monster& monster) {
  return 100.0 * monster.star * monster.lv * (monster.lv + 10.0);
}

// True if it raised the monster's level. What is left over is lost.
bool gain_expp(db_monster& monster, int amount) {
  if (monster.lv >= Monster::lv_limit) return false;
  const int bonus = Func_talent::judge_talent_sort(Talent_sort::quick_learner, monster);
  add_to(monster.expp, round_half_up(Exact{amount} * (100 + std::int64_t{bonus}) / 100));

  if (monster.expp < expp_to_level_up(monster)) return false;
  level_up(monster);
  return true;
}

void explain_once(Special_event event, const std::string& text) {
  if (Main::newbie_hint_yn && Main::first_time(event)) events().make_new_hint(Hint_kind::plain, text, 0, {});
}

}  // namespace

void Monster::init_vars() {
  monster_arr.clear();
  monster_no = 0;
  limit_monster = starting_limit_monster;
  lv_limit = starting_lv_limit;
  monster_revival_time = monster_revival_time_ori;
  set_monster_talent_data();
  set_monster_base_data();
  monster_base_stat_arr = starting_base_stats();
}

db_monster& Monster::get_monster_value(int kind) {
  db_monster monster = monster_base_arr[kind];
  monster.no = next_no();
  monster.lv = 1;
  monster.talent_arr[1] = monster.pro_talent_arr[random_pick(monster.pro_talent_arr.count())];
  monster.talent_arr[2] = get_new_talent(monster.star);
  return monster_arr.push(monster);
}

int Monster::get_new_talent(int star) {
  const Talent_rate rate = talent_rate_arr[star];
  const int roll = random_pick(100);
  const int tier = roll <= rate.lower ? star - 1 : roll <= rate.same ? star : star + 1;

  List<int> candidates;
  for (const db_monster_talent& talent : monster_talent_arr) {
    if (talent.star == tier) candidates.push(talent.no);
  }
  return candidates[random_pick(candidates.count())];
}

db_monster* Monster::find(int no) {
  const int index = monster_arr.find([no](const db_monster& monster) { return monster.no == no; });
  return index == 0 ? nullptr : &monster_arr[index];
}

void Monster::get_expp(db_monster& monster, const db_adventurer& victim, int damage) {
  const std::int64_t percent = 100 + std::int64_t{Dungeon::cell_of(monster).effect(Effect::c_exp)};
  const int gain = round_up(Exact{victim.lv} * expp_per_victim_lv * damage / victim.max_hp * percent / 100);
  if (!gain_expp(monster, gain)) return;

  explain_once(Special_event::first_level_up, Lang::text_hint_creature_lvup);
  if (monster.lv == synthesis_lv)
    explain_once(Special_event::first_level_30, Lang::text_hint_creature_lv_syn);
}

void Monster::get_pure_expp(db_monster& monster, int amount) {
  gain_expp(monster, amount);
}

int Monster::force_of(const db_monster& monster) {
  return round_half_up(static_cast<double>(monster_force) * monster.star * monster.lv);
}

int Monster::full_hp(const db_monster& monster) {
  const std::int64_t bonus = std::int64_t{monster.add_hp} + Dungeon::cell_of(monster).effect(Effect::c_hp);
  return to_int(std::int64_t{monster.max_hp} + percent_of(monster.max_hp, bonus));
}

double Monster::count_hp_rate(const db_monster& monster) {
  return static_cast<double>(monster.hp) / full_hp(monster);
}

void Monster::reset_hp(db_monster& monster, double hp_rate) {
  // Rounded down to 0, a monster would lie dead while its slot said that it lives.
  const bool living = hp_rate > 0;
  monster.hp = living ? std::max(1, round_half_up(hp_rate * full_hp(monster))) : 0;
}

int Monster::revival_wait(const db_monster& monster) {
  return round_up(Exact{monster_revival_time} * monster.lv / revival_base_lv);
}

Cost Monster::revival_cost(const db_monster& monster) {
  return monster.price().times(100 - Func_talent::judge_talent_sort(Talent_sort::cheap_revival, monster),
                               100);
}

}  // namespace tarnwick
