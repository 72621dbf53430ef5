/*
 * Works out whether a monster's talents of one sort take effect at this moment, and how strongly.
 * set_monster_talent_data fills the shared table, which must happen before judge_talent_sort is
 * called. That function gathers the matching talents slot by slot, checks the opponent or the time
 * of day, and rolls last if the sort depends on chance. It reports a number and leaves it to the
 * caller to act on it.
 */
#include "world/talent.hpp"

#include "platform/random.hpp"
#include "shell/lang.hpp"
#include "world/adv.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

// A row's place must equal its `no`, since talent_arr and the catalogue of kinds refer to talents
// by number; new rows belong at the end. Rows without a ratee rely on the record's default, which
// must not be 0, or judge_talent_sort would take them for absent.
const List<db_monster_talent> talents{
    {.no = 1, .star = 1, .sortt = Talent_sort::rise_again, .ratee = 10},
    {.no = 2, .star = 3, .sortt = Talent_sort::rise_again, .ratee = 20},
    {.no = 3, .star = 2, .sortt = Talent_sort::rend, .ratee = 3, .num = 30},
    {.no = 4, .star = 4, .sortt = Talent_sort::rend, .ratee = 3, .num = 100},
    {.no = 5, .star = 3, .sortt = Talent_sort::life_steal, .num = 2},
    {.no = 6, .star = 5, .sortt = Talent_sort::life_steal, .num = 5},
    {.no = 7, .star = 1, .sortt = Talent_sort::heavy_blow, .ratee = 10, .num = 100},
    {.no = 8, .star = 3, .sortt = Talent_sort::heavy_blow, .ratee = 10, .num = 400},
    {.no = 9, .star = 1, .sortt = Talent_sort::parry, .ratee = 10, .num = 10},
    {.no = 10, .star = 3, .sortt = Talent_sort::parry, .ratee = 10, .num = 50},
    {.no = 11, .star = 4, .sortt = Talent_sort::parry, .ratee = 10, .num = 100},
    {.no = 12, .star = 4, .sortt = Talent_sort::might, .num = 15},
    {.no = 13, .star = 5, .sortt = Talent_sort::might, .num = 30},
    {.no = 14, .star = 1, .sortt = Talent_sort::cheat_death, .ratee = 50},
    {.no = 15, .star = 3, .sortt = Talent_sort::cheat_death, .ratee = 100},
    {.no = 16, .star = 2, .sortt = Talent_sort::quick_learner, .num = 100},
    {.no = 17, .star = 3, .sortt = Talent_sort::quick_learner, .num = 200},
    {.no = 18, .star = 4, .sortt = Talent_sort::quick_learner, .num = 300},
    {.no = 19, .star = 3, .sortt = Talent_sort::growth, .num = 1},
    {.no = 20, .star = 4, .sortt = Talent_sort::growth, .num = 2},
    {.no = 21, .star = 5, .sortt = Talent_sort::growth, .num = 3},
    {.no = 22, .star = 1, .sortt = Talent_sort::against_class_2, .num = 10},
    {.no = 23, .star = 2, .sortt = Talent_sort::against_class_2, .num = 25},
    {.no = 24, .star = 3, .sortt = Talent_sort::against_class_2, .num = 50},
    {.no = 25, .star = 1, .sortt = Talent_sort::against_class_1, .num = 10},
    {.no = 26, .star = 2, .sortt = Talent_sort::against_class_1, .num = 25},
    {.no = 27, .star = 3, .sortt = Talent_sort::against_class_1, .num = 50},
    {.no = 28, .star = 1, .sortt = Talent_sort::against_odd_lv, .num = 10},
    {.no = 29, .star = 2, .sortt = Talent_sort::against_odd_lv, .num = 25},
    {.no = 30, .star = 3, .sortt = Talent_sort::against_odd_lv, .num = 50},
    {.no = 31, .star = 1, .sortt = Talent_sort::against_even_lv, .num = 10},
    {.no = 32, .star = 2, .sortt = Talent_sort::against_even_lv, .num = 25},
    {.no = 33, .star = 3, .sortt = Talent_sort::against_even_lv, .num = 50},
    {.no = 34, .star = 1, .sortt = Talent_sort::day_attack, .num = 25},
    {.no = 35, .star = 3, .sortt = Talent_sort::day_attack, .num = 50},
    {.no = 36, .star = 1, .sortt = Talent_sort::day_guard, .num = 25},
    {.no = 37, .star = 3, .sortt = Talent_sort::day_guard, .num = 50},
    {.no = 38, .star = 4, .sortt = Talent_sort::day_might, .num = 25},
    {.no = 39, .star = 5, .sortt = Talent_sort::day_might, .num = 50},
    {.no = 40, .star = 1, .sortt = Talent_sort::night_attack, .num = 25},
    {.no = 41, .star = 3, .sortt = Talent_sort::night_attack, .num = 50},
    {.no = 42, .star = 1, .sortt = Talent_sort::night_guard, .num = 25},
    {.no = 43, .star = 3, .sortt = Talent_sort::night_guard, .num = 50},
    {.no = 44, .star = 4, .sortt = Talent_sort::night_might, .num = 25},
    {.no = 45, .star = 5, .sortt = Talent_sort::night_might, .num = 50},
    {.no = 46, .star = 1, .sortt = Talent_sort::cheap_revival, .num = 30},
    {.no = 47, .star = 3, .sortt = Talent_sort::cheap_revival, .num = 50},
};

// These two either happen or do not, so they carry only a rate.
bool has_amount(Talent_sort sort) {
  return sort != Talent_sort::rise_again && sort != Talent_sort::cheat_death;
}

// The rest work whenever their condition holds.
bool is_rolled(Talent_sort sort) {
  return !has_amount(sort) || sort == Talent_sort::rend || sort == Talent_sort::heavy_blow ||
         sort == Talent_sort::parry;
}

// Without an opponent the four `against` sorts do not apply, so a caller outside a fight can leave
// it out. Sorts not listed here have no condition.
bool applies(Talent_sort sort, const db_adventurer* opponent) {
  switch (sort) {
    case Talent_sort::against_class_2:
      return opponent != nullptr && Adv::sortt_adv_pro(*opponent) == Adv::range_class;
    case Talent_sort::against_class_1:
      return opponent != nullptr && Adv::sortt_adv_pro(*opponent) == Adv::close_class;
    case Talent_sort::against_odd_lv: return opponent != nullptr && opponent->lv % 2 != 0;
    case Talent_sort::against_even_lv: return opponent != nullptr && opponent->lv % 2 == 0;
    case Talent_sort::day_attack:
    case Talent_sort::day_guard:
    case Talent_sort::day_might: return Main::daytime_yn;
    case Talent_sort::night_attack:
    case Talent_sort::night_guard:
    case Talent_sort::night_might: return !Main::daytime_yn;
    default: return true;
  }
}

// The talent in `slot`, if it is of `sort` and the monster has the level for it.
const db_monster_talent* working_talent(const db_monster& monster, int slot, Talent_sort sort) {
  // With 10 levels per slot, the first would work from level 10 and the second from level 20.
  // Returning here also means that the number in a slot not yet earned is never looked up.
  if (monster.lv < slot * Func_talent::levels_per_slot) return nullptr;
  const db_monster_talent& talent = Monster::monster_talent_arr[monster.talent_arr[slot]];
  return talent.sortt == sort ? &talent : nullptr;
}

}  // namespace

void Monster::set_monster_talent_data() {
  // Replaces the whole list, so a repeated call adds no duplicates. The names are filled in
  // afterwards from the loaded texts, which must reach entry 47.
  monster_talent_arr = talents;
  for (db_monster_talent& talent : monster_talent_arr)
    talent.namee = Lang::text_monster_talent_arr[talent.no];
}

// Gives 0 when nothing takes effect. A rolled sort draws afresh on each call, so ask once for each
// event and keep the answer.
int Func_talent::judge_talent_sort(Talent_sort sort, const db_monster& monster,
                                   const db_adventurer* opponent) {
  // A pair adds up its amounts and rolls at the first's rate; a pair without amounts adds up its rates.
  int rate = 0;
  int amount = 0;
  for (int slot = 1; slot <= monster.talent_arr.count(); ++slot) {
    const db_monster_talent* talent = working_talent(monster, slot, sort);
    if (talent == nullptr) continue;
    // Talents 7 and 8 together give 500 at a rate of 10, not 20, because the second finds a rate
    // already set. Talents 1 and 2 have no amounts, so their rates add up to 30.
    if (rate == 0 || !has_amount(sort)) rate += talent->ratee;
    amount += talent->num;
  }
  // A rate still at 0 means that no slot had a working talent of this sort. Checking the condition
  // before the roll saves drawing a random number for a talent that cannot apply.
  if (rate == 0 || !applies(sort, opponent)) return 0;
  if (is_rolled(sort) && !random_roll(rate)) return 0;
  // For a sort without amounts, 1 just says that it happened.
  return has_amount(sort) ? amount : 1;
}

}  // namespace tarnwick
