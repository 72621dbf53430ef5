/*
 * Describes one game as plain data and lists the keys under which a slot stores it. A `Saved_game`
 * stands between the live statics and the slot: `saved_keys` hands a visitor the name, the member,
 * the static and the first release of each entry, so one list can serve every direction of the
 * copy. The release can be held against `version()` to tell a key that is too young for the slot
 * from one that ought to be there. `Old_keys` and `old_keys` do the same for retired names,
 * without statics or releases. On a load, `recount_totals` then rewrites the members that are
 * totals of other members, with the help of `regulars_marked` and `unique_rooms`.
 */
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "build/work_orders.hpp"
#include "catalogue/doggy.hpp"
#include "catalogue/equipment.hpp"
#include "catalogue/facility.hpp"
#include "catalogue/room.hpp"
#include "menu/data.hpp"
#include "research/research.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/sud.hpp"
#include "world/adv.hpp"
#include "world/dungeon.hpp"
#include "world/monster.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {

// The releases at which the format changed. A key that came with one is absent from older saves.
namespace since {
// Zero lies below every real release, so a key marked with it is expected in every slot, however
// old.
constexpr int first_edition = 0;
// Dates a field inside the adventurers' records and not a key of the slot, so no entry of
// `saved_keys` names it.
constexpr int goals_kept = version_number(1, 0, 6);  // an adventurer's `target_type`
constexpr int dog_defaults = version_number(1, 0, 7);
constexpr int trap_limits = version_number(1, 0, 8);
// The dividing line for `Old_keys`: `monster_arr`, for one, is a key only from here on, and older
// slots hold their monsters in `creature_arr`.
constexpr int second_edition = version_number(1, 1, 1);
// A slot of 1.1.4 has the keys marked with this release, but lacks `terrain_content_arr`, which
// came with 1.1.17.
constexpr int waves = version_number(1, 1, 4);
constexpr int battle_cooldown = version_number(1, 1, 15);
constexpr int terrain_mix = version_number(1, 1, 17);
constexpr int never_read = version_number(99, 99, 99);  // written for outside readers only
// A record field that only this build writes, under a release number that an older edition wrote too:
// a slot may lack it, whatever its release.
constexpr int this_build = never_read;
}  // namespace since

// One game as a slot holds it. A slot is read into a copy of the state that a reset gives, so that a key
// that it lacks, being older than the key, keeps its reset value.
struct Saved_game {
  // The empty braces here and below only keep a plain `Saved_game` from holding indeterminate
  // values. They are not the fallback for a key that a slot lacks, which is the reset state.
  Language which_lang{};
  std::string save_name;
  std::string save_time;
  std::string dungeon_name;
  int version_num_1{};
  int version_num_2{};
  int version_num_3{};
  // A `List` counts from 1, as the recounts show: they walk it from 1 to `count()` and take 0 from
  // `find` as nothing found. A `std::vector`, as in `dungeon_arr`, counts from 0.
  List<int> resource_arr;
  Goal_stat make_goal_stat{};
  List<Goal> game_goal_arr;
  List<int> game_goal_num_arr;
  List<int> terrain_content_arr;
  Theme now_bg{};
  int job_no{};
  // One order for a throne or a core, anywhere in this list, is enough for `recount_unique_rooms`
  // to bar a second one.
  List<db_work_order> work_order_arr;
  int game_level{};
  bool newbie_hint_yn{};
  int monster_create{};
  int adv_kills{};
  int adv_escape{};
  int trap_trigger{};
  int doggy_dead{};
  int bone_collect{};
  int soul_collect{};
  int resentment_collect{};
  int rp_collect{};
  int food_collect{};
  int room_build_num{};
  int highest_reputation{};
  int highest_force{};
  int screen_size{};
  // Indexed by `Room_kind`. For the throne and the core, `num` is recounted on load as 0 or 1 plus
  // `Main::key`: 0 while one stands in its kept place or is on order, otherwise 1. With fewer than
  // `room_kind_count` entries, the recount returns before it touches any of them.
  List<db_room_stat> area_stat_arr;
  List<db_research_room_stat> research_room_stat_arr;
  List<db_research_monster_stat> research_monster_stat_arr;
  List<db_research_upgrade_stat> research_upgrade_stat_arr;
  List<int> unlock_event_arr;
  List<int> upgrade_event_arr;
  List<int> sp_event_arr;
  List<int> new_event_arr;
  List<int> pro_event_arr;
  // Read as `[floor][x][y]`. Floors count from 0, but x and y are in play from 1, so a floor of
  // size 31 has columns 1 to 30, and the recounts leave row and column 0 as they were read.
  std::vector<Dungeon::Floor> dungeon_arr;
  // Includes the share of the items that lie in the dungeon, whose size `now_eq_reputation`
  // remembers. Change one without the other and the next recount corrects by the wrong amount.
  int dungeon_reputation{};
  // The stored value does not survive a load: it is summed again from monsters, traps and the dogs
  // that are let out, in 64 bits, and written back only if it fits an `int`. Otherwise `Refused`
  // is thrown, by which time the grid has already been recounted, so the copy is then half
  // changed.
  int dungeon_force{};
  bool receive_yn{};
  int dungeon_width{};
  int dungeon_height{};
  // These three make one `Place`, and the core's three another. If the place lies outside
  // `dungeon_arr`, the recount takes it that no throne stands.
  int throne_at_floor{};
  int throne_at_x{};
  int throne_at_y{};
  int core_at_floor{};
  int core_at_x{};
  int core_at_y{};
  // Floors 1 to this one get their rooms' effects summed anew on load. Floor 0 and any floor above
  // keep the sums that the slot stored.
  int max_floor{};
  int now_floor{};
  int limit_floor{};
  List<db_work_devil> work_devil_arr;
  int build_time{};
  int adv_lv_type{};
  int adv_wave_num{};
  int adv_resource_multi{};
  List<bool> adv_unlock_stat_arr;
  bool area_detail_on_yn{};
  bool monster_detail_on_yn{};
  std::vector<List<int>> floor_people_no_arr;
  bool daytime_yn{};
  int game_day{};
  int game_timer{};
  int monster_no{};
  int limit_monster{};
  int limit_adv{};
  // The order matters: where the marks are missing, `recount_regulars` hands them out from the
  // front, so sorting this list beforehand would change who is regular.
  List<db_adventurer> adv_arr;
  // Says how many marks to hand out when `regulars_marked` is false, and is then set to the number
  // really given. With 3 stored and five adventurers from the entrance, the first three are
  // marked; with only two such, both are, and this becomes 2.
  int normal_adv_num{};
  // The order matters here too: of several monsters in one training room, the first in this list
  // becomes its `target_no`.
  List<db_monster> monster_arr;
  List<db_monster_base_stat> monster_base_stat_arr;
  int lv_limit{};
  int monster_revival_time{};
  int doggy_default_num{};
  int doggy_default_atk{};
  int doggy_default_def{};
  int doggy_2_default_num{};
  int doggy_2_default_atk{};
  int doggy_2_default_def{};
  int trap_default_lv{};
  int flame_trap_default_lv{};
  int trap_limit_lv{};
  int flame_trap_limit_lv{};
  List<db_facility> trap_arr;
  // Only the number of these counts towards the force, whereas `trap_arr` and `flame_trap_arr`
  // count by the level of each trap.
  List<db_facility> fear_trap_arr;
  List<db_facility> flame_trap_arr;
  List<db_facility> teleport_trap_arr;
  List<db_doggy> doggy_arr;
  List<db_doggy> doggy_2_arr;
  List<db_facility> bless_spring_arr;
  List<db_facility> herb_arr;
  List<db_facility> melody_arr;
  List<db_facility> star_light_arr;
  List<db_facility> alchemy_arr;
  List<db_facility> farm_arr;
  List<db_facility> training_arr;
  List<db_facility> trainingS_arr;
  int now_ad_reputation{};
  // The index is the item's number, and an `at_floor` other than 0 means that the item lies in the
  // dungeon. Entries past `item_count` add nothing to the reputation.
  List<db_equipment_stat> eq_stat_arr;
  // The items' share already inside `dungeon_reputation`. If 30 is stored and the items now come
  // to 50, the recount adds 20 there and keeps 50 here, so that a second recount adds nothing.
  int now_eq_reputation{};
  int vocontrol_sound{};
  int vocontrol_music{};
  bool rank_yn{};

  // Not a key: whether every adventurer of the slot carries its `regular_yn` mark, as only this build
  // writes it.
  bool regulars_marked = true;

  // Joins the parts in the same way as the constants in `since`, so that the two compare as plain
  // numbers. It means something only once the three version keys have been read.
  int version() const { return version_number(version_num_1, version_num_2, version_num_3); }
  // The rooms that stand once at most, each with the place where the game keeps it.
  std::array<std::pair<Room_kind, Place>, 2> unique_rooms() const {
    // Copies the places as they are at the time of the call, so a later change to the members does
    // not show in the result. The outermost braces are the array's own, and the next pair is for
    // the elements inside it.
    return {{{Room_kind::throne, {throne_at_floor, throne_at_x, throne_at_y}},
             {Room_kind::core, {core_at_floor, core_at_x, core_at_y}}}};
  }
};

// The keys of a slot, in the order that it holds them: each with the member that holds it here, the
// static that it comes from and goes back to, and the release that first wrote it. The version keys go
// back into `Main::last_version_num_1` to `_3`.
void saved_keys(auto&& key) {
  using G = Saved_game;
  // The second argument is a pointer to member, which the visitor applies to whichever
  // `Saved_game` it works on. The types differ from key to key, so the visitor has to be generic.
  // A member without a line here is never seen by it, as is meant for `regulars_marked`.
  key("which_lang", &G::which_lang, Lang::which_lang, since::first_edition);
  key("save_name", &G::save_name, Data::save_name, since::first_edition);
  key("save_time", &G::save_time, Data::save_time, since::first_edition);
  key("dungeon_name", &G::dungeon_name, Dungeon::dungeon_name, since::first_edition);
  // The version comes before the first key that is younger than `first_edition`, so a visitor that
  // reads in one pass knows `version()` by the time it has to compare.
  key("version_num_1", &G::version_num_1, Main::last_version_num_1, since::first_edition);
  key("version_num_2", &G::version_num_2, Main::last_version_num_2, since::first_edition);
  key("version_num_3", &G::version_num_3, Main::last_version_num_3, since::first_edition);
  key("resource_arr", &G::resource_arr, Main::resource_arr, since::second_edition);
  key("make_goal_stat", &G::make_goal_stat, Main::make_goal_stat, since::second_edition);
  key("game_goal_arr", &G::game_goal_arr, Main::game_goal_arr, since::second_edition);
  key("game_goal_num_arr", &G::game_goal_num_arr, Main::game_goal_num_arr, since::second_edition);
  // The list follows the order in the slot and not the age of the keys, hence a late release
  // between two older ones.
  key("terrain_content_arr", &G::terrain_content_arr, Dungeon::terrain_content_arr, since::terrain_mix);
  key("now_bg", &G::now_bg, Sud::now_bg, since::first_edition);
  key("job_no", &G::job_no, Build_click::job_no, since::second_edition);
  key("work_order_arr", &G::work_order_arr, Build_click::work_order_arr, since::second_edition);
  key("game_level", &G::game_level, Main::game_level, since::first_edition);
  key("newbie_hint_yn", &G::newbie_hint_yn, Main::newbie_hint_yn, since::second_edition);
  key("monster_create", &G::monster_create, Main::monster_create, since::second_edition);
  key("adv_kills", &G::adv_kills, Main::adv_kills, since::first_edition);
  key("adv_escape", &G::adv_escape, Main::adv_escape, since::first_edition);
  key("trap_trigger", &G::trap_trigger, Main::trap_trigger, since::first_edition);
  key("doggy_dead", &G::doggy_dead, Main::doggy_dead, since::first_edition);
  key("bone_collect", &G::bone_collect, Main::bone_collect, since::second_edition);
  key("soul_collect", &G::soul_collect, Main::soul_collect, since::second_edition);
  key("resentment_collect", &G::resentment_collect, Main::resentment_collect, since::second_edition);
  key("rp_collect", &G::rp_collect, Main::rp_collect, since::second_edition);
  key("food_collect", &G::food_collect, Main::food_collect, since::second_edition);
  key("room_build_num", &G::room_build_num, Main::room_build_num, since::second_edition);
  // This marker is higher than any real release, so a slot always counts as older than this key
  // and the next, and their absence is no sign of damage.
  key("highest_reputation", &G::highest_reputation, Main::highest_reputation, since::never_read);
  key("highest_force", &G::highest_force, Main::highest_force, since::never_read);
  key("screen_size", &G::screen_size, Main::screen_size, since::second_edition);
  key("area_stat_arr", &G::area_stat_arr, Room::area_stat_arr, since::first_edition);
  key("research_room_stat_arr", &G::research_room_stat_arr, Research::research_room_stat_arr,
      since::second_edition);
  key("research_monster_stat_arr", &G::research_monster_stat_arr, Research::research_monster_stat_arr,
      since::second_edition);
  key("research_upgrade_stat_arr", &G::research_upgrade_stat_arr, Research::research_upgrade_stat_arr,
      since::second_edition);
  key("unlock_event_arr", &G::unlock_event_arr, Main::unlock_event_arr, since::first_edition);
  key("upgrade_event_arr", &G::upgrade_event_arr, Main::upgrade_event_arr, since::first_edition);
  key("sp_event_arr", &G::sp_event_arr, Main::sp_event_arr, since::first_edition);
  key("new_event_arr", &G::new_event_arr, Main::new_event_arr, since::first_edition);
  key("pro_event_arr", &G::pro_event_arr, Main::pro_event_arr, since::first_edition);
  key("dungeon_arr", &G::dungeon_arr, Dungeon::dungeon_arr, since::first_edition);
  key("dungeon_reputation", &G::dungeon_reputation, Dungeon::dungeon_reputation, since::first_edition);
  key("dungeon_force", &G::dungeon_force, Dungeon::dungeon_force, since::first_edition);
  key("receive_yn", &G::receive_yn, Dungeon::receive_yn, since::second_edition);
  key("dungeon_width", &G::dungeon_width, Dungeon::dungeon_width, since::second_edition);
  key("dungeon_height", &G::dungeon_height, Dungeon::dungeon_height, since::second_edition);
  key("throne_at_floor", &G::throne_at_floor, Dungeon::throne_at_floor, since::first_edition);
  key("throne_at_x", &G::throne_at_x, Dungeon::throne_at_x, since::first_edition);
  key("throne_at_y", &G::throne_at_y, Dungeon::throne_at_y, since::first_edition);
  key("core_at_floor", &G::core_at_floor, Dungeon::core_at_floor, since::first_edition);
  key("core_at_x", &G::core_at_x, Dungeon::core_at_x, since::first_edition);
  key("core_at_y", &G::core_at_y, Dungeon::core_at_y, since::first_edition);
  key("max_floor", &G::max_floor, Dungeon::max_floor, since::first_edition);
  key("now_floor", &G::now_floor, Dungeon::now_floor, since::first_edition);
  key("limit_floor", &G::limit_floor, Dungeon::limit_floor, since::first_edition);
  key("work_devil_arr", &G::work_devil_arr, Work_devil::work_devil_arr, since::second_edition);
  key("build_time", &G::build_time, Work_devil::build_time, since::second_edition);
  key("adv_lv_type", &G::adv_lv_type, Adv::adv_lv_type, since::second_edition);
  key("adv_wave_num", &G::adv_wave_num, Adv::adv_wave_num, since::waves);
  key("adv_resource_multi", &G::adv_resource_multi, Adv::adv_resource_multi, since::second_edition);
  key("adv_unlock_stat_arr", &G::adv_unlock_stat_arr, Adv::adv_unlock_stat_arr, since::second_edition);
  key("area_detail_on_yn", &G::area_detail_on_yn, Main::area_detail_on_yn, since::first_edition);
  key("monster_detail_on_yn", &G::monster_detail_on_yn, Main::monster_detail_on_yn, since::second_edition);
  key("floor_people_no_arr", &G::floor_people_no_arr, Adv::floor_people_no_arr, since::first_edition);
  key("daytime_yn", &G::daytime_yn, Main::daytime_yn, since::second_edition);
  key("game_day", &G::game_day, Main::game_day, since::second_edition);
  key("game_timer", &G::game_timer, Main::game_timer, since::second_edition);
  key("monster_no", &G::monster_no, Monster::monster_no, since::first_edition);
  key("limit_monster", &G::limit_monster, Monster::limit_monster, since::first_edition);
  key("limit_adv", &G::limit_adv, Main::limit_adv, since::first_edition);
  key("adv_arr", &G::adv_arr, Adv::adv_arr, since::first_edition);
  key("normal_adv_num", &G::normal_adv_num, Adv::normal_adv_num, since::waves);
  key("monster_arr", &G::monster_arr, Monster::monster_arr, since::second_edition);
  key("monster_base_stat_arr", &G::monster_base_stat_arr, Monster::monster_base_stat_arr,
      since::second_edition);
  key("lv_limit", &G::lv_limit, Monster::lv_limit, since::first_edition);
  key("monster_revival_time", &G::monster_revival_time, Monster::monster_revival_time, since::second_edition);
  key("doggy_default_num", &G::doggy_default_num, Doggy::doggy_default_num, since::first_edition);
  // The number of dogs is older than their attack and defence: a slot from before 1.0.7 brings its
  // own `doggy_default_num`, but leaves these two at their reset values.
  key("doggy_default_atk", &G::doggy_default_atk, Doggy::doggy_default_atk, since::dog_defaults);
  key("doggy_default_def", &G::doggy_default_def, Doggy::doggy_default_def, since::dog_defaults);
  key("doggy_2_default_num", &G::doggy_2_default_num, Doggy::doggy_2_default_num, since::first_edition);
  key("doggy_2_default_atk", &G::doggy_2_default_atk, Doggy::doggy_2_default_atk, since::dog_defaults);
  key("doggy_2_default_def", &G::doggy_2_default_def, Doggy::doggy_2_default_def, since::dog_defaults);
  key("trap_default_lv", &G::trap_default_lv, Trap::trap_default_lv, since::first_edition);
  key("flame_trap_default_lv", &G::flame_trap_default_lv, Trap::flame_trap_default_lv, since::second_edition);
  key("trap_limit_lv", &G::trap_limit_lv, Trap::trap_limit_lv, since::trap_limits);
  key("flame_trap_limit_lv", &G::flame_trap_limit_lv, Trap::flame_trap_limit_lv, since::trap_limits);
  key("trap_arr", &G::trap_arr, Trap::trap_arr, since::first_edition);
  key("fear_trap_arr", &G::fear_trap_arr, Trap::fear_trap_arr, since::first_edition);
  key("flame_trap_arr", &G::flame_trap_arr, Trap::flame_trap_arr, since::second_edition);
  key("teleport_trap_arr", &G::teleport_trap_arr, Trap::teleport_trap_arr, since::first_edition);
  key("doggy_arr", &G::doggy_arr, Doggy::doggy_arr, since::first_edition);
  key("doggy_2_arr", &G::doggy_2_arr, Doggy::doggy_2_arr, since::first_edition);
  key("bless_spring_arr", &G::bless_spring_arr, Trap::bless_spring_arr, since::first_edition);
  key("herb_arr", &G::herb_arr, Trap::herb_arr, since::first_edition);
  key("melody_arr", &G::melody_arr, Trap::melody_arr, since::first_edition);
  key("star_light_arr", &G::star_light_arr, Trap::star_light_arr, since::first_edition);
  key("alchemy_arr", &G::alchemy_arr, Func::alchemy_arr, since::first_edition);
  key("farm_arr", &G::farm_arr, Func::farm_arr, since::second_edition);
  key("training_arr", &G::training_arr, Func::training_arr, since::second_edition);
  key("trainingS_arr", &G::trainingS_arr, Func::trainingS_arr, since::second_edition);
  key("now_ad_reputation", &G::now_ad_reputation, Main::now_ad_reputation, since::second_edition);
  key("eq_stat_arr", &G::eq_stat_arr, Equipment::eq_stat_arr, since::first_edition);
  key("now_eq_reputation", &G::now_eq_reputation, Main::now_eq_reputation, since::first_edition);
  key("vocontrol_sound", &G::vocontrol_sound, Sud::vocontrol_sound, since::first_edition);
  key("vocontrol_music", &G::vocontrol_music, Sud::vocontrol_music, since::first_edition);
  key("rank_yn", &G::rank_yn, Main::rank_yn, since::first_edition);
}

// What saves of the first edition kept under names that have changed since.
struct Old_keys {
  // No reset state lies behind these members, so each fallback is written out here.
  // `recount_unique_rooms` stores a count with `Main::key` added, and in that form `Main::key`
  // alone stands for zero; `devilcoin_num` starts at a bare 0.
  int bone_num = Main::key;
  int soul_num = Main::key;
  int resentment_num = Main::key;
  int devilcoin_num = 0;
  int deadly_trap_default_lv = 1;
  List<db_facility> deadly_trap_arr;
  // Holds the same record type as `Saved_game::monster_arr`, so only the key's name differs and
  // the records need no type of their own.
  List<db_monster> creature_arr;
  List<db_monster_base_stat> creature_base_stat_arr;
  bool creature_detail_on_yn = true;
};

// Calls the visitor with a name and a member only, since these values have no static to return to
// and no release to check. A visitor written for the four arguments of `saved_keys` therefore does
// not fit here unless it also accepts two.
void old_keys(auto&& key) {
  using O = Old_keys;
  key("bone_num", &O::bone_num);
  key("soul_num", &O::soul_num);
  key("resentment_num", &O::resentment_num);
  key("devilcoin_num", &O::devilcoin_num);
  key("deadly_trap_default_lv", &O::deadly_trap_default_lv);
  key("deadly_trap_arr", &O::deadly_trap_arr);
  key("creature_arr", &O::creature_arr);
  key("creature_base_stat_arr", &O::creature_base_stat_arr);
  key("creature_detail_on_yn", &O::creature_detail_on_yn);
}

}  // namespace tarnwick
