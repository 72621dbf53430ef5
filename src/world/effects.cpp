// The bookkeeping of effects, reputation and force. Nothing is ever recounted: each change is reported here.

#include <algorithm>
#include <utility>

#include "catalogue/doggy.hpp"
#include "catalogue/equipment.hpp"
#include "catalogue/facility.hpp"
#include "shell/arithmetic.hpp"
#include "world/dungeon.hpp"
#include "world/events.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

constexpr int sati_per_reputation = 7;

double sign_of(Change change) {
  return change == Change::add ? 1 : -1;
}

// The effects above 0 of a room or an item, with codes from 1 to `count`.
template <class Code>
List<Effect_amount> effects_of(const auto& row, int count) {
  List<Effect_amount> effects;
  for (int code = 1; code <= count; ++code) {
    // Values of 0 or less are left out, so a room without positive effects gives an empty list,
    // and the update of its floor ends early.
    if (const int value = row.effect(Code{code}); value > 0) effects.push({code, value});
  }
  return effects;
}

int weight_of(Force_kind kind) {
  switch (kind) {
    case Force_kind::trap: return Trap::trap_lv_force;
    case Force_kind::flame_trap: return Trap::flame_trap_lv_force;
    case Force_kind::doggy: return Doggy::doggy_force;
    case Force_kind::fear_trap: return Trap::fear_trap_force;
    case Force_kind::doggy_2: return Doggy::doggy_2_force;
  }
  return 0;
}

// `highest_force` is a peak: removals lower `dungeon_force` but leave it as it was.
void add_force(double amount) {
  add_to(Dungeon::dungeon_force, amount);
  Main::highest_force = std::max(Main::highest_force, Dungeon::dungeon_force);
}

// Reputation that decay never takes, of which `part` keeps count.
void add_lasting_reputation(int& part, double amount) {
  // Both move together, so the level at which decay stops rises and falls with the total.
  add_to(part, amount);
  add_to(Dungeon::dungeon_reputation, amount);
}

}  // namespace

void Dungeon::set_dungeon_area_data(Change change, int floor, Room_kind kind) {
  const List<Effect_amount> effects = get_effect_arr(kind);
  if (floor < 1 || floor > max_floor || effects.empty()) return;

  // The hit point shares must be read before the fields change, since afterwards they would be
  // measured against other bonuses. `reset_hp` then restores each share. The pointers stay good
  // because nothing here adds or removes monsters.
  std::vector<std::pair<db_monster*, double>> hp_rates;
  for (db_monster& monster : Monster::monster_arr) {
    if (monster.at_floor == floor) hp_rates.emplace_back(&monster, Monster::count_hp_rate(monster));
  }
  for_each_place(floor, [&](Place place) {
    for (const Effect_amount& effect : effects) {
      // Each area keeps its own copy of the floor's sum. Amounts are added up, so every add needs
      // exactly one matching remove.
      add_to(cell(place).*db_dungeon::floor_field(Effect{effect.code}), sign_of(change) * effect.value);
    }
  });
  for (const auto& [monster, hp_rate] : hp_rates) Monster::reset_hp(*monster, hp_rate);
  if (floor == now_floor) events().refresh_tiles();
}

void Dungeon::set_dungeon_area_data(Change change, Place place, int eq) {
  const db_equipment& item = Equipment::item(change == Change::add ? eq : 0);
  for (int code = 1; code <= effect_count; ++code) {
    // Assigned, not added: the area holds one item's effects, and zeros overwrite what the item
    // before it gave. Removal reads item 0, whatever `eq` is.
    cell(place).*db_dungeon::area_field(Effect{code}) = item.effect(Effect{code});
  }
}

void Dungeon::dungeon_reputation_count(Change change, Reputation_kind kind, int amount) {
  const bool adding = change == Change::add;
  const double lasting = static_cast<double>(Main::now_eq_reputation) + Main::now_ad_reputation;
  switch (kind) {
    case Reputation_kind::item:
      add_lasting_reputation(Main::now_eq_reputation,
                             sign_of(change) * Equipment::item(amount).star * Main::eq_reputation);
      break;
    case Reputation_kind::adventurer:
      // Satisfaction of 100 gives 100 / 7 = 14.3, so 14 points; 3 or less gives none.
      if (adding) add_to(dungeon_reputation, round_half_up(Exact{amount} / sati_per_reputation));
      break;
    case Reputation_kind::decay:
      // With 30 lasting points, a reputation of 31 falls to 30 and stays there.
      if (!adding && dungeon_reputation > lasting) add_to(dungeon_reputation, -1);
      break;
    case Reputation_kind::research:
      if (adding) add_lasting_reputation(Main::now_ad_reputation, amount);
      break;
  }
  Main::highest_reputation = std::max(Main::highest_reputation, dungeon_reputation);
}

void Dungeon::dungeon_force_count(Change change, Force_kind kind, int amount) {
  // The sign is a double and comes first, so the whole product is worked out in doubles and cannot
  // overflow an int.
  add_force(sign_of(change) * weight_of(kind) * amount);
}

void Dungeon::dungeon_force_count(Change change, const db_monster& monster) {
  add_force(sign_of(change) * Monster::force_of(monster));
}

List<Effect_amount> Dungeon::get_effect_arr(Room_kind kind) {
  return effects_of<Effect>(Room::area_arr[kind], effect_count);
}

List<Effect_amount> Dungeon::get_effect_arr(int eq) {
  return effects_of<Effect>(Equipment::item(eq), effect_count);
}

// The codes in this list are those of `Carrier_effect`, so they must not be passed to `area_field`
// or `floor_field`.
List<Effect_amount> Dungeon::get_carrier_effect_arr(int eq) {
  return effects_of<Carrier_effect>(Equipment::item(eq), carrier_effect_count);
}

}  // namespace tarnwick
