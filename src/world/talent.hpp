#pragma once

#include <string>

namespace tarnwick {

struct db_adventurer;
struct db_monster;

// What a talent does. Amounts are percentages unless another unit is given.
enum class Talent_sort {
  rise_again = 1,   // rolled, no amount: comes back at once when killed
  rend,             // rolled: a blow adds this share of the victim's maximum hit points
  life_steal,       // regains this share of the damage dealt
  heavy_blow,       // rolled: more damage dealt
  parry,            // rolled: less damage taken
  might,            // more dealt and less taken
  cheat_death,      // rolled, no amount: a blow that would kill outright deals 1
  quick_learner,    // more experience
  growth,           // points of extra growth at each level
  against_class_2,  // more dealt to that class of profession
  against_class_1,
  against_odd_lv,  // more dealt to adventurers of such a level
  against_even_lv,
  day_attack,  // more dealt by day
  day_guard,   // less taken by day
  day_might,   // both
  night_attack,
  night_guard,
  night_might,
  cheap_revival,  // off the cost of revival
};

// One talent.
struct db_monster_talent {
  int no = 0;
  std::string namee;
  int star = 0;  // its rarity, 1 to 5
  Talent_sort sortt = Talent_sort::rise_again;
  int ratee = 100;  // the chance that it acts, for the sorts that are rolled
  int num = 0;      // its amount
};

// What a monster's talents give it. Slot k works from level 10 k; two of one sort add up from level 20.
struct Func_talent {
  static constexpr int levels_per_slot = 10;

  // The amount that `sort` gives `monster` now, or 0; for the two sorts without an amount, 1 if it acts.
  // The rolled sorts roll anew at each call. The `against_` sorts give 0 without an opponent.
  static int judge_talent_sort(Talent_sort sort, const db_monster& monster,
                               const db_adventurer* opponent = nullptr);
};

}  // namespace tarnwick
