/*
 * Maps the records of a saved game to named JSON fields, with one `fields` overload for each type
 * of record. The caller passes a visitor, `field`, and the overload hands it each key with a
 * reference to the member, so that saving and loading follow the same list. A third argument names
 * the release that brought the field. What an older slot lacks gets a fresh value here, and
 * `migrate` then replaces it where the game's state calls for something else.
 */
#pragma once

#include "build/work_orders.hpp"
#include "catalogue/doggy.hpp"
#include "catalogue/equipment.hpp"
#include "catalogue/facility.hpp"
#include "catalogue/room.hpp"
#include "menu/saved_game.hpp"
#include "research/research.hpp"
#include "world/adv.hpp"
#include "world/cell.hpp"
#include "world/monster.hpp"
#include "world/work_devil.hpp"

// Each record of a saved game lists its fields here once, in the order that the slot holds them.
// `field` writes them or reads them back alike. A field stands in every slot of the release given beside
// it, or of the first edition if none is: a slot of that release or later that lacks it is damaged, and
// an older one takes the value of a fresh record.
namespace tarnwick {

// A value that the game carries without reading it, kept as the JSON text that the slot held.
struct Raw_json {
  // A reference, so that text read through this short-lived wrapper lands in the record itself.
  std::string& text;
};

// The record is not const even when it is being written, because a reader fills it through the
// same calls.
void fields(auto& field, db_work_order& order) {
  field("no", order.no);
  field("typee", order.typee);
  field("content", order.content);
  field("at_floor", order.at_floor);
  field("at_x", order.at_x);
  field("at_y", order.at_y);
  field("work_yn", order.work_yn);
}

void fields(auto& field, db_room_stat& stat) {
  field("can_use", stat.can_use);
  field("shop_num", stat.shop_num);
  field("free_num", stat.free_num);
  // Carried just as the game holds it: the conversion of old saves sets it to a count plus
  // `Main::key`, and the key isn't taken off here.
  field("num", stat.num);
  field("first_time", stat.first_time);
}

void fields(auto& field, db_research_room_stat& stat) {
  field("research_yn", stat.research_yn);
  field("can_research_yn", stat.can_research_yn);
  field("first_time", stat.first_time);
}

void fields(auto& field, db_research_upgrade_stat& stat) {
  field("research_lv", stat.research_lv);
  // The ceiling is saved along with the level. For the depth upgrade, `convert_first_edition`
  // clamps the level it works out to this value.
  field("research_max_lv", stat.research_max_lv);
  field("can_research_yn", stat.can_research_yn);
  field("first_time", stat.first_time);
}

// The fields marked with the second edition are missing from first-edition cells. `converted_cell`
// sets all of them but `room_walk_yn` outright, while the unmarked ones are copied from the old
// cell.
void fields(auto& field, db_dungeon& cell) {
  field("area_floor_sort", cell.area_floor_sort, since::second_edition);
  field("area_sort", cell.area_sort);
  field("eq", cell.eq);
  field("destroy_yn", cell.destroy_yn);
  field("room_hp", cell.room_hp);
  field("room_max_hp", cell.room_max_hp);
  field("build_stat", cell.build_stat, since::second_edition);
  field("build_counter", cell.build_counter, since::second_edition);
  field("build_counter_b", cell.build_counter_b, since::second_edition);
  field("terrain_walk_yn", cell.terrain_walk_yn, since::second_edition);
  field("room_walk_yn", cell.room_walk_yn, since::second_edition);
  field("open_dir_yn_arr", cell.open_dir_yn_arr, since::second_edition);
  field("have_monster_yn_arr", cell.have_monster_yn_arr, since::second_edition);
  // The wrapper gives this string a type of its own; passed bare, it would look to `field` like
  // ordinary text. It is also a temporary, so `field` has to accept one here.
  field("doggy_arr", Raw_json{cell.doggy_arr});
  field("area_c_atk", cell.area_c_atk);
  field("area_c_def", cell.area_c_def);
  field("area_c_hp", cell.area_c_hp);
  field("area_c_exp", cell.area_c_exp);
  field("area_c_plus_damage", cell.area_c_plus_damage);
  field("area_c_minu_damage", cell.area_c_minu_damage);
  field("area_c_dead", cell.area_c_dead);
  field("area_c_vampire", cell.area_c_vampire);
  field("area_c_recover", cell.area_c_recover);
  field("area_t_plus_damage", cell.area_t_plus_damage);
  field("area_t_restore", cell.area_t_restore);
  field("area_t_resource", cell.area_t_resource);
  field("area_d_plus_damage", cell.area_d_plus_damage);
  field("area_d_restore", cell.area_d_restore);
  field("area_d_resource", cell.area_d_resource);
  // The same fifteen endings as the `area_` fields above, in the same order.
  field("floor_c_atk", cell.floor_c_atk);
  field("floor_c_def", cell.floor_c_def);
  field("floor_c_hp", cell.floor_c_hp);
  field("floor_c_exp", cell.floor_c_exp);
  field("floor_c_plus_damage", cell.floor_c_plus_damage);
  field("floor_c_minu_damage", cell.floor_c_minu_damage);
  field("floor_c_dead", cell.floor_c_dead);
  field("floor_c_vampire", cell.floor_c_vampire);
  field("floor_c_recover", cell.floor_c_recover);
  field("floor_t_plus_damage", cell.floor_t_plus_damage);
  field("floor_t_restore", cell.floor_t_restore);
  field("floor_t_resource", cell.floor_t_resource);
  field("floor_d_plus_damage", cell.floor_d_plus_damage);
  field("floor_d_restore", cell.floor_d_restore);
  field("floor_d_resource", cell.floor_d_resource);
}

// Nothing a first-edition slot says of workers outlives the conversion, which replaces the list
// with a single worker at the core.
void fields(auto& field, db_work_devil& worker) {
  field("idd", worker.idd);
  field("at_floor", worker.at_floor);
  field("at_x", worker.at_x);
  field("at_y", worker.at_y);
  field("now_dir", worker.now_dir);
  field("dir_back_yn", worker.dir_back_yn);
  field("dist", worker.dist);
  field("target_route", worker.target_route);
  field("work_stat", worker.work_stat);
  field("job_no", worker.job_no);
}

void fields(auto& field, db_adventurer& adv) {
  // Needs only to be unique within the slot: `renumber_adventurers` replaces it with the place in
  // the roster, so 7, 3, 12 become 1, 2, 3, and the head lists are changed to match.
  field("idd", adv.idd);
  // The conversion of a first-edition save sets this to `entrance`. For later saves from before
  // `battle_cooldown`, `migrate` resets only the cooldown, so the fresh record's value stays.
  field("sortt", adv.sortt, since::battle_cooldown);
  field("pro", adv.pro);
  field("namee", adv.namee);
  field("star", adv.star);
  field("hp", adv.hp);
  field("max_hp", adv.max_hp);
  field("atk", adv.atk);
  field("def", adv.def);
  field("hp_adv", adv.hp_adv);
  field("atk_adv", adv.atk_adv);
  field("def_adv", adv.def_adv);
  field("bone", adv.bone);
  field("sati", adv.sati);
  field("sati_point", adv.sati_point);
  field("lv", adv.lv);
  field("eq", adv.eq);
  field("at_floor", adv.at_floor);
  field("at_x", adv.at_x);
  field("at_y", adv.at_y);
  field("now_dir", adv.now_dir);
  field("dist", adv.dist);
  field("dir_back_yn", adv.dir_back_yn, since::second_edition);
  field("back_yn", adv.back_yn);
  field("target_type", adv.target_type, since::goals_kept);
  field("escape_yn", adv.escape_yn);
  field("stat", adv.stat);
  field("stat_timer", adv.stat_timer);
  // `migrate` refuses an old save where this is below 0 or above `most_floors`, since the widened
  // maps of known areas take their depth from it.
  field("max_floor", adv.max_floor);
  field("route_floor", adv.route_floor);
  field("route_x", adv.route_x);
  field("route_y", adv.route_y);
  field("know_yn_arr", adv.know_yn_arr);
  field("random_move", adv.random_move);
  field("typee", adv.typee);
  field("modee", adv.modee);
  field("battle_cd_time", adv.battle_cd_time, since::battle_cooldown);
  // No step of `migrate` sets this, so older adventurers leave it with the fresh record's value.
  field("regular_yn", adv.regular_yn, since::this_build);
}

void fields(auto& field, db_monster& monster) {
  // `rebuild_monsters` numbers first-edition monsters from the end of the list, and fills in the
  // talents and the hunger that they lack too.
  field("no", monster.no, since::second_edition);
  field("star", monster.star);
  field("sortt", monster.sortt);
  field("pic", monster.pic);
  field("namee", monster.namee);
  field("hp", monster.hp);
  field("max_hp", monster.max_hp);
  field("add_hp", monster.add_hp);
  field("atk", monster.atk);
  field("def", monster.def);
  field("pro_talent_arr", monster.pro_talent_arr, since::second_edition);
  field("talent_arr", monster.talent_arr, since::second_edition);
  field("hp_adv", monster.hp_adv);
  field("atk_adv", monster.atk_adv);
  field("def_adv", monster.def_adv);
  field("boss", monster.boss);
  field("syn_class", monster.syn_class);
  field("syn_couple", monster.syn_couple);
  field("syn_target", monster.syn_target);
  field("lv", monster.lv);
  field("expp", monster.expp);
  field("bone", monster.bone);
  field("soul", monster.soul);
  field("resentment", monster.resentment);
  field("at_floor", monster.at_floor);
  field("at_x", monster.at_x);
  field("at_y", monster.at_y);
  // For a living monster on the grid, 1 or 2: its slot in the cell's `have_monster_yn_arr`. The
  // conversion of a first-edition save refuses other values there, and `clear_area` sets 0 for a
  // monster sent to reserve.
  field("at_order", monster.at_order);
  field("running_time", monster.running_time);
  field("dead_time", monster.dead_time);
  field("hungry_yn", monster.hungry_yn, since::second_edition);
}

void fields(auto& field, db_monster_base_stat& stat) {
  field("can_use", stat.can_use);
  field("shop_num", stat.shop_num);
  field("free_num", stat.free_num);
  field("num", stat.num);
  field("first_time", stat.first_time);
}

// One record serves every list of facilities, and only this build writes all its fields into each: the
// older editions left the level out of all but the traps and the trainee out of all but the training rooms.
void fields(auto& field, db_facility& facility) {
  // Marked with this build because an older farm, say, has no level; an earlier release here would
  // make such a slot count as damaged.
  field("lv", facility.lv, since::this_build);
  field("running_time", facility.running_time);
  field("at_floor", facility.at_floor);
  field("at_x", facility.at_x);
  field("at_y", facility.at_y);
  field("at_order", facility.at_order);
  field("running_yn", facility.running_yn);
  // The `no` of a monster, not its index in the list, or 0 for nobody. `rebuild_monsters`
  // therefore numbers the monsters before it matches trainees to rooms by place.
  field("target_no", facility.target_no, since::this_build);
}

void fields(auto& field, db_doggy& dog) {
  field("atk", dog.atk);
  field("def", dog.def);
  field("hp", dog.hp);
  field("running_time", dog.running_time);
  field("at_floor", dog.at_floor);
  field("at_x", dog.at_x);
  field("at_y", dog.at_y);
  field("at_order", dog.at_order);
  field("doggy_running_yn", dog.doggy_running_yn);
  field("live_yn", dog.live_yn);
  field("open_yn", dog.open_yn);
}

// The record holds no number of its own. The `eq` of a cell or an adventurer is its place in the
// list, counted from 1, with 0 for none, so the order of the list has to survive saving.
void fields(auto& field, db_equipment_stat& stat) {
  field("at_floor", stat.at_floor);
  field("at_x", stat.at_x);
  field("at_y", stat.at_y);
  field("know_yn", stat.know_yn);
  field("have_yn", stat.have_yn);
  // Set again by `rebuild_first_adventurers` when it removes the adventurer who carried the item.
  field("adv_stock_yn", stat.adv_stock_yn);
}

}  // namespace tarnwick
