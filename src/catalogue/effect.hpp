#pragma once

namespace tarnwick {

// What a room gives its whole floor, or an item the area that it lies in.
// `c_` acts on creatures, `t_` on traps and lures, `d_` on dogs. All but the first two are percentages.
enum class Effect {
  c_atk = 1,
  c_def,
  c_hp,           // more hit points
  c_exp,          // more experience
  c_plus_damage,  // more damage dealt
  c_minu_damage,  // less damage taken
  c_dead,         // the chance that a blow kills outright
  c_vampire,      // of the damage dealt, regained
  c_recover,      // of full hit points, regained at each healing step
  t_plus_damage,
  t_restore,   // off the ready time
  t_resource,  // off the cost of re-arming
  d_plus_damage,
  d_restore,   // off the revival time
  d_resource,  // off the cost of revival
};
constexpr int effect_count = 15;

// What an item gives the adventurer who carries it. All but the first two are percentages.
enum class Carrier_effect {
  a_atk = 1,
  a_def,
  a_hp,
  a_plus_damage,
  a_minu_damage,  // from monsters and dogs
  a_dead,
  a_vampire,
  a_t_minu_damage,  // from traps
};
constexpr int carrier_effect_count = 8;

// One line of a room's or an item's card.
struct Effect_amount {
  int code = 0;  // the number of an Effect or of a Carrier_effect
  int value = 0;

  // Attack and defence are counted in points.
  bool is_percentage() const { return code > static_cast<int>(Effect::c_def); }

  friend bool operator==(const Effect_amount&, const Effect_amount&) = default;
};

}  // namespace tarnwick
