/*
 * Turns the JSON of the running game into the save of an older release by undoing later changes.
 * It stamps the version, drops the keys and adventurer fields that came later, and for the oldest
 * saves puts back the old names and the old count of force. The steps add up: the older the
 * version, the more of the `if` blocks apply to the same document. The live game is only read, and
 * it has to match that document, as some values are taken straight from it.
 */
#include "support/old_saves.hpp"

#include "menu/rapidjson.hpp"
#include "menu/saved_game.hpp"
#include "support/saved_slots.hpp"

namespace tarnwick {
namespace {

using Json = rapidjson::Document;

// Adds a deep copy under `to` and leaves the member `from` in place, so the document holds both
// afterwards.
void rename(Json& json, const char* from, const char* to) {
  rapidjson::Value value(json[from], json.GetAllocator());
  json.AddMember(rapidjson::Value(to, json.GetAllocator()), value, json.GetAllocator());
}

// The first edition counted the force of monsters on guard only, in no reserve and no training room.
void uncount_reserve(Json& json) {
  int force = json["dungeon_force"].GetInt();
  for (const db_monster& monster : Monster::monster_arr) {
    const bool training =
        monster.placed() && (Dungeon::cell_of(monster).area_sort == Room_kind::training ||
                             Dungeon::cell_of(monster).area_sort == Room_kind::advanced_training);
    // A monster that is not placed has no cell to look up, so `training` tests `placed()` first.
    // The force of both groups is taken off the total.
    if (!monster.placed() || training) force -= Monster::force_of(monster);
  }
  json["dungeon_force"].SetInt(force);
}

void drop_sixth_column(rapidjson::Value& floors) {
  for (rapidjson::Value& floor : floors.GetArray()) {
    // Entry 0 is not a column, so entries 0 to 5 hold five columns. A list of 7 entries loses its
    // last, and one of 6 stays as it is.
    if (floor.Size() > 6) floor.Erase(floor.Begin() + 6, floor.End());
  }
}

}  // namespace

std::string old_save(int version) {
  Json json = state_document();
  auto& allocator = json.GetAllocator();
  // The version is packed in decimal pairs: 10006 gives 1, then 100 % 100 = 0, then 6.
  json["version_num_1"].SetInt(version / 10000);
  json["version_num_2"].SetInt(version / 100 % 100);
  json["version_num_3"].SetInt(version % 100);
  saved_keys([&](const char* name, auto /*member*/, auto& /*live*/, int since) {
    // Keys marked `never_read` stay in the save even if they are newer than `version`.
    if (since > version && since != since::never_read) json.RemoveMember(name);
  });
  for (rapidjson::Value& adv : json["adv_arr"].GetArray()) {
    if (adv.IsObject()) adv.RemoveMember("regular_yn");
  }
  if (version < since::second_edition) {
    json.AddMember("bone_num", Main::resource_arr[Resource::bone], allocator);
    json.AddMember("soul_num", Main::resource_arr[Resource::soul], allocator);
    json.AddMember("resentment_num", Main::resource_arr[Resource::resentment], allocator);
    json.AddMember("devilcoin_num", Main::get_r_value(Resource::research_point), allocator);
    json.AddMember("deadly_trap_default_lv", Trap::flame_trap_default_lv, allocator);
    json.AddMember("creature_detail_on_yn", Main::monster_detail_on_yn, allocator);
    // The loop above may have removed the current names from `json`, so the arrays come from a
    // fresh document. That one dies with this block, hence the deep copies into the allocator of
    // `json`.
    Json current = state_document();
    rename(current, "flame_trap_arr", "deadly_trap_arr");
    rename(current, "monster_arr", "creature_arr");
    rename(current, "monster_base_stat_arr", "creature_base_stat_arr");
    for (const char* name : {"deadly_trap_arr", "creature_arr", "creature_base_stat_arr"}) {
      json.AddMember(rapidjson::Value(name, allocator), rapidjson::Value(current[name], allocator),
                     allocator);
    }
    uncount_reserve(json);
  }
  if (version <= version_number(1, 0, 6)) {
    drop_sixth_column(json["dungeon_arr"]);
    for (rapidjson::Value& adv : json["adv_arr"].GetArray()) {
      if (adv.IsObject()) drop_sixth_column(adv["know_yn_arr"]);
    }
  }
  if (version <= version_number(1, 0, 5)) {
    for (rapidjson::Value& adv : json["adv_arr"].GetArray()) {
      if (!adv.IsObject()) continue;
      for (const char* name : {"sortt", "dir_back_yn", "target_type", "battle_cd_time"})
        adv.RemoveMember(name);
    }
  }
  return to_json(json);
}

}  // namespace tarnwick
