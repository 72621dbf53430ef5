#include "support/staging.hpp"

#include <limits>
#include <utility>

#include "build/construction.hpp"
#include "catalogue/equipment.hpp"
#include "world/facilities.hpp"

namespace tarnwick {

void set_resources(int amount) {
  for (int slot = 1; slot <= resource_count; ++slot) Main::set_r_value(Resource{slot}, amount);
}

Place build(Room_kind kind, Place place) {
  Dungeon::cell(place).set_terrain(Terrain::soil);
  Build_room_click::build_room(kind, place);
  return place;
}

db_monster& add_monster(int kind, int lv) {
  db_monster& monster = Monster::get_monster_value(kind);
  Dungeon::dungeon_force_count(Change::add, monster);
  for (int level = 1; level < lv; ++level) Monster::get_pure_expp(monster, std::numeric_limits<int>::max());
  return monster;
}

db_monster& station(db_monster& monster, Place place, int slot) {
  const double hp_rate = Monster::count_hp_rate(monster);
  move_to(monster, place);
  monster.at_order = slot;
  Monster::reset_hp(monster, hp_rate);

  db_dungeon& cell = Dungeon::cell(place);
  cell.have_monster_yn_arr[slot] = monster.alive();
  if (is_training(contents_of(cell.area_sort).facility)) {
    db_facility& course = facilities_at(place).front();
    course.target_no = monster.no;
    course.running_time = 0;
    course.running_yn = false;
  }
  return monster;
}

void own_item(int eq) {
  Equipment::eq_stat_arr[eq] = {.know_yn = true, .have_yn = true};
}

db_adventurer& add_adventurer(Place place) {
  db_adventurer& adv = Adv::get_adv_data(Adv_kind::entrance, Dungeon::entrance, true);
  if (adv.eq != 0) Equipment::eq_stat_arr[std::exchange(adv.eq, 0)].adv_stock_yn = true;
  adv.escape_yn = false;

  Adv::refresh_floor_people(Change::remove, adv);
  move_to(adv, place);
  Adv::refresh_floor_people(Change::add, adv);
  adv.max_floor = place.floor;
  adv.clear_route();
  adv.push_route(place);
  Adv::make_adv_know(adv, 0, place.floor + 1);
  adv.know_yn_arr.mark(place);
  return adv;
}

}  // namespace tarnwick
