/*
 * Credits the player with what the dead leave. Resources pass through `collect`, which raises the
 * stock and the matching counter together, and the drop functions call it only while
 * `Dungeon::receive_yn` is on. The same flag sends a dropped item one of two ways: into the
 * player's possession, or merely marked with `adv_stock_yn`.
 */
#include "simulation/drops.hpp"

#include <cstdint>
#include <utility>

#include "catalogue/equipment.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

// An adventurer's drop, before its level and rank.
constexpr int base_soul = 40;
constexpr int sati_per_soul = 15;
constexpr int base_resentment = 15;

constexpr int creature_resentment = 15;
constexpr int doggy_resentment = 10;

// Indexed by `Resource`, so the counters must stand in that enum's order.
constexpr Slots<int*, resource_count> collected{{&Main::bone_collect, &Main::soul_collect,
                                                 &Main::resentment_collect, &Main::rp_collect,
                                                 &Main::food_collect}};

// More for each level and each star, and for research.
int drop_from(const db_adventurer& adv, int base) {
  // Exact arithmetic rounds once, at the end: a base of 40 at level 5 with 2 stars and a bonus of
  // 10 gives 40 * 2 * 1.2 * 1.1 = 105.6, so 106.
  return round_half_up(Exact{base} * (10 + 2 * std::int64_t{adv.lv}) / 10 * (10 + std::int64_t{adv.star}) /
                       10 * (100 + std::int64_t{Adv::adv_resource_multi}) / 100);
}

}  // namespace

void collect(Resource resource, int amount) {
  Main::add_r_value(resource, amount);
  add_to(*collected[resource], amount);
}

void adv_drop_resource(const db_adventurer& adv) {
  if (Dungeon::receive_yn) {
    collect(Resource::bone, drop_from(adv, adv.bone));
    // A `sati` of 100 adds 7, for 6.67 rounds up.
    collect(Resource::soul, drop_from(adv, base_soul + round_half_up(Exact{adv.sati} / sati_per_soul)));
    collect(Resource::resentment, drop_from(adv, base_resentment));
  }
  if (Main::newbie_hint_yn && Main::first_time(Special_event::first_drop)) {
    events().make_new_hint(Hint_kind::plain, Lang::text_hint_resource, 0, {});
  }
}

void adv_drop_eq(db_adventurer& adv) {
  // Emptying the hand first means that a second call finds nothing to drop.
  const int eq = std::exchange(adv.eq, 0);
  if (eq == 0) return;

  db_equipment_stat& item = Equipment::eq_stat_arr[eq];
  if (Dungeon::receive_yn) {
    item.know_yn = true;
    item.have_yn = true;
    events().make_new_hint(Hint_kind::item_dropped, Lang::text_hint_adv_drop_item, eq, {});
  } else {
    item.adv_stock_yn = true;
  }
}

void creature_drop_resource() {
  if (Dungeon::receive_yn) collect(Resource::resentment, creature_resentment);
}

void doggy_drop_resource() {
  if (Dungeon::receive_yn) collect(Resource::resentment, doggy_resentment);
}

}  // namespace tarnwick
