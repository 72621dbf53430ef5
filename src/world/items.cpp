/*
 * Keeps an item's own place and the number in its cell in step, along with its effects and
 * reputation. Placing is built on taking off, so each gain is undone once.
 */
#include "world/items.hpp"

#include <utility>

#include "catalogue/equipment.hpp"
#include "world/dungeon.hpp"
#include "world/gauges.hpp"

// No item changes a monster's hit points, so none need be rescaled here.
namespace tarnwick {

void place_item(int eq, Place place) {
  db_equipment_stat& stat = Equipment::eq_stat_arr[eq];
  if (stat.at_floor > 0) take_item_off(place_of(stat));
  // Must come before the cell is overwritten, or the item lying here would keep its place and
  // effects.
  take_item_off(place);

  move_to(stat, place);
  Dungeon::cell(place).eq = eq;
  Dungeon::set_dungeon_area_data(Change::add, place, eq);
  Dungeon::dungeon_reputation_count(Change::add, Reputation_kind::item, eq);
  show_area(place);
}

int take_item_off(Place place) {
  const int eq = std::exchange(Dungeon::cell(place).eq, 0);
  if (eq == 0) return 0;

  move_to(Equipment::eq_stat_arr[eq], Place{});
  Dungeon::set_dungeon_area_data(Change::remove, place, eq);
  Dungeon::dungeon_reputation_count(Change::remove, Reputation_kind::item, eq);
  show_area(place);
  return eq;
}

}  // namespace tarnwick
