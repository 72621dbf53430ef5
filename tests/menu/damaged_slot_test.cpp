/*
 * Damages saved games in many ways and checks that the loader refuses each one without touching
 * the file, the neighbouring slot or the running game. Damage comes at two levels: to the packed
 * bytes, which unpacking must catch, and to the JSON text inside a sound frame, which the checks
 * on the game's contents must catch. The fixtures start a small game, whose state is turned to
 * text, changed, packed and written to a slot. Data::init_vars then reads the slot labels and
 * Data::check_slot judges the whole game. A second table holds odd but legal states that must
 * load, so that the checks can't be tightened too far.
 */
#include <gtest/gtest.h>
#include <zstd.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include "app/reset.hpp"
#include "catalogue/facility.hpp"
#include "menu/data.hpp"
#include "menu/rapidjson.hpp"
#include "menu/slot_file.hpp"
#include "shell/arithmetic.hpp"
#include "support/bounded_memory.hpp"
#include "support/new_game.hpp"
#include "support/saved_slots.hpp"
#include "support/staging.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

using Json = rapidjson::Document;

// The slot that the tests overwrite. It must differ from 1, where the fixture saves the sound
// neighbour.
constexpr int slot = 2;

// The game's state is static and GoogleTest builds a new fixture for each test, so the constructor
// starts the game afresh and no test sees another's changes.
class Damaged_slots : public Slot_folder {
 protected:
  // The damage tables address what is placed here by index. Lists hold a placeholder in entry 0,
  // so this monster is monster_arr[1], in the room at floor 1, x 2, y 2, and the adventurer is
  // adv_arr[1]. Another grid size or order of placing would change what those cases hit.
  Damaged_slots() {
    start_new_game({.setting_dungeon_width = 6, .setting_dungeon_height = 5});
    station(add_monster(3), build(Room_kind::monster_room, {1, 2, 2}));
    add_adventurer({1, 3, 2});
    EXPECT_TRUE(Data::Save_game(1));  // a sound neighbour
  }

  // The slot is refused, is listed as damaged, and is left as it was; its neighbour is unharmed.
  void expect_refused(const std::string& bytes) {
    write_bytes(slot_path(slot), bytes);
    Data::init_vars();
    // Either saved or damaged will do at this point: a broken frame shows as damaged at once,
    // while a sound frame around a broken game still has a readable label. What must not happen,
    // even for a file of no bytes, is that the slot passes for a free one.
    EXPECT_NE(Data::savedata_arr[slot].status, Slot_status::empty);
    EXPECT_FALSE(Data::check_slot(slot));
    // check_slot records its verdict in the slot list, so the status is definite only after the
    // call.
    EXPECT_EQ(Data::savedata_arr[slot].status, Slot_status::damaged);
    // A refusal must neither delete nor rewrite the file, hence the comparison byte for byte.
    EXPECT_EQ(file_bytes(slot_path(slot)), bytes);
    EXPECT_EQ(Data::savedata_arr[1].status, Slot_status::saved);
    EXPECT_TRUE(Data::check_slot(1));
  }
};

// The one-call ZSTD_compress adds no content checksum, so this gives a valid frame with the right
// contents that lacks only that. The buffer starts at the worst-case size and is cut to the length
// that was written.
std::string unchecked_frame(const std::string& json) {
  std::string packed(ZSTD_compressBound(json.size()), '\0');
  packed.resize(ZSTD_compress(packed.data(), packed.size(), json.data(), json.size(), 1));
  return packed;
}

// The damage gets both the sound packed bytes and the text they were made from, and returns the
// whole file to write. Most cases ignore one of the two.
struct File_damage {
  const char* what;
  std::function<std::string(const std::string& packed, const std::string& json)> damage;
};

class Damaged_files : public Damaged_slots, public testing::WithParamInterface<File_damage> {};

// The JSON is that of a sound game, so a refusal can only come from the bytes around it.
TEST_P(Damaged_files, are_refused_and_left_alone) {
  const std::string json = Data::state_json();
  expect_refused(GetParam().damage(pack(json), json));
}

// A zstd content checksum is the last four bytes of a frame, which is why one case cuts exactly 4
// bytes. The `what` texts become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Each, Damaged_files,
    testing::Values(
        File_damage{"cut_short",
                    [](const std::string& packed, auto&) { return packed.substr(0, packed.size() / 2); }},
        File_damage{"without_its_checksum_word",
                    [](const std::string& packed, auto&) { return packed.substr(0, packed.size() - 4); }},
        File_damage{"with_a_byte_changed",
                    [](std::string packed, auto&) {
                      // The xor flips one bit, so the byte differs whatever it was. The compressed
                      // data stays intact and would unpack to the right text; only comparing the
                      // checksum can reveal the change.
                      packed[packed.size() - 2] ^= 0x10;  // in the checksum
                      return packed;
                    }},
        File_damage{"packed_without_a_checksum",
                    [](auto&, const std::string& json) { return unchecked_frame(json); }},
        File_damage{"with_a_second_frame", [](const std::string& packed, auto&) { return packed + packed; }},
        File_damage{"with_bytes_after_the_frame",
                    [](const std::string& packed, auto&) { return packed + "junk"; }},
        File_damage{"not_packed", [](auto&, const std::string& json) { return json; }},
        File_damage{"empty", [](auto&, auto&) { return std::string(); }}),
    [](const auto& test) { return std::string(test.param.what); });

// The damage edits the parsed state in place. The reason ties a case to the check it is meant for:
// if an earlier check refuses the game instead, the test fails rather than passing for the wrong
// cause.
struct Json_damage {
  const char* what;
  std::function<void(Json&)> damage;
  const char* reason;  // a part of the refusal
};

// The pointer is a path such as "/dungeon_arr/1/2/2/area_sort": floor 1, x 2, y 2. The type of
// `value` decides the JSON type, so "2" is stored as a text and 1.5 as a fraction. Set creates
// whatever part of the path does not exist, so a misspelt path adds a member instead of failing.
void set(Json& json, const char* pointer, auto value) {
  rapidjson::Pointer(pointer).Set(json, value);
}

// A copy of a list's record `index`, added at the list's end.
void push_copy(Json& json, const char* list, int index) {
  // The copy is deep and in the document's own allocator, as it must live as long as the document.
  // PushBack then moves it into the list. The copy keeps the slot of its original, which makes the
  // two collide.
  rapidjson::Value copy(json[list][index], json.GetAllocator());
  json[list].PushBack(copy, json.GetAllocator());
}

// For "x" this sets the record's "at_x" from the document's "throne_at_x". Only the position
// changes; the record keeps its kind and its order within the room. `record` may refer into
// `json`, since nothing here makes an array grow and move.
void move_onto_the_throne(Json& json, rapidjson::Value& record) {
  for (const char* axis : {"floor", "x", "y"}) {
    const std::string at = std::string("at_") + axis;
    record[at.c_str()] = json[("throne_" + at).c_str()].GetInt();
  }
}

class Damaged_games : public Damaged_slots, public testing::WithParamInterface<Json_damage> {};

// Each case is judged twice: as plain text, to learn the reason, and then as a file in a slot. The
// second time the text is packed soundly, so nothing but the game itself is at fault.
TEST_P(Damaged_games, are_refused_for_what_is_wrong) {
  Json json = state_document();
  GetParam().damage(json);
  const std::string text = to_json(json);
  std::string why;
  EXPECT_FALSE(Data::read_game(text, &why));
  EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
  expect_refused(pack(text));
}

// The brackets balance, so this parses as valid JSON and only its depth is unusual. If the
// reader's depth limit were raised past it, the case would need a longer text.
const char* const nested = "[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]";

// The numbers rest on the fixture's grid of 6 by 5. A dungeon_width of 7 disagrees with the 6
// columns stored, and an adventurer at x 6 who walks right is heading for a column 7 that does not
// exist. Each case aims to break one rule only; where a rule spans several fields, such as a
// reputation of 49 under a lasting part of 50, all of them are set.
INSTANTIATE_TEST_SUITE_P(
    Each, Damaged_games,
    testing::Values(
        Json_damage{"without_a_key", [](Json& json) { json.RemoveMember("adv_arr"); }, "lacks \"adv_arr\""},
        Json_damage{"with_a_text_for_a_number", [](Json& json) { set(json, "/max_floor", "2"); },
                    "whole number"},
        Json_damage{"with_a_number_beyond_32_bits",
                    [](Json& json) { set(json, "/game_day", int64_t{5'000'000'000}); }, "whole number"},
        Json_damage{"with_a_fraction", [](Json& json) { set(json, "/game_timer", 1.5); }, "whole number"},
        Json_damage{"with_a_table_too_short", [](Json& json) { json["area_stat_arr"].PopBack(); },
                    "room kinds"},
        Json_damage{"with_a_table_too_long",
                    [](Json& json) { json["new_event_arr"].PushBack(0, json.GetAllocator()); }, "tutorials"},
        Json_damage{"with_a_table_that_is_not_one", [](Json& json) { set(json, "/resource_arr", 5); },
                    "not an array"},
        Json_damage{"with_an_odd_placeholder", [](Json& json) { set(json, "/resource_arr/0", 5); },
                    "placeholder"},
        Json_damage{"nested_too_deeply",
                    [](Json& json) {
                      // `deep` has an allocator of its own that ends with this lambda, so the
                      // value is copied into the document's allocator instead of being moved.
                      Json deep;
                      deep.Parse(nested);
                      json["dungeon_arr"][1][1][1]["doggy_arr"].CopyFrom(deep, json.GetAllocator());
                    },
                    "nested"},
        Json_damage{"of_an_unknown_release", [](Json& json) { set(json, "/version_num_2", 500); }, "release"},
        Json_damage{"with_an_unknown_room",
                    [](Json& json) { set(json, "/dungeon_arr/1/2/2/area_sort", room_kind_count + 1); },
                    "code"},
        Json_damage{"with_a_floor_too_narrow", [](Json& json) { json["dungeon_arr"][1].PopBack(); }, "width"},
        Json_damage{"wider_than_its_grid", [](Json& json) { set(json, "/dungeon_width", 7); }, "width"},
        Json_damage{"without_the_floor_below", [](Json& json) { set(json, "/max_floor", 4); }, "floor below"},
        Json_damage{"showing_a_floor_out_of_play", [](Json& json) { set(json, "/now_floor", 0); }, "on show"},
        Json_damage{"with_an_adventurer_off_the_grid", [](Json& json) { set(json, "/adv_arr/1/at_x", 99); },
                    "off the grid"},
        Json_damage{"with_an_adventurer_of_no_profession",
                    [](Json& json) { set(json, "/adv_arr/1/pro", profession_count + 1); }, "profession"},
        Json_damage{"with_a_stranger_in_a_head_list",
                    [](Json& json) { json["floor_people_no_arr"][1].PushBack(77, json.GetAllocator()); },
                    "stranger"},
        Json_damage{"with_an_adventurer_listed_on_another_floor",
                    [](Json& json) { set(json, "/adv_arr/1/at_floor", 2); }, "another floor"},
        Json_damage{"with_an_adventurer_heading_off_the_grid",
                    [](Json& json) {
                      set(json, "/adv_arr/1/at_x", 6);
                      set(json, "/adv_arr/1/now_dir", number_of(Direction::right));
                      set(json, "/adv_arr/1/dist", 10);
                      set(json, "/adv_arr/1/dir_back_yn", false);
                    },
                    "walks off the grid"},
        Json_damage{"with_a_worker_whose_route_leaves_the_grid",
                    [](Json& json) {
                      set(json, "/work_devil_arr/1/work_stat", number_of(Work_stat::to_site));
                      set(json, "/work_devil_arr/1/now_dir", 0);
                      rapidjson::Value route(rapidjson::kArrayType);
                      // This gives a 0 in front and then seven equal moves. Seven steps one way
                      // are more than the 6 columns or the 5 rows, so the route runs out of the
                      // grid wherever the worker stands.
                      for (int move = 0; move < 8; ++move)
                        route.PushBack(move == 0 ? 0 : 1, json.GetAllocator());
                      json["work_devil_arr"][1]["target_route"] = route;
                    },
                    "route leaves the grid"},
        Json_damage{"with_an_unknown_talent",
                    [](Json& json) { set(json, "/monster_arr/1/talent_arr/2", talent_count + 1); }, "talent"},
        Json_damage{"with_a_monster_of_no_kind", [](Json& json) { set(json, "/monster_arr/1/pic", 0); },
                    "kind"},
        Json_damage{"with_a_monster_in_a_second_slot_of_a_lair_of_one",
                    [](Json& json) { set(json, "/monster_arr/1/at_order", 2); }, "slot that its room lacks"},
        Json_damage{"with_a_record_that_lacks_a_field_of_its_release",
                    [](Json& json) { json["monster_arr"][1].RemoveMember("hp"); }, "lacks \"hp\""},
        Json_damage{"with_two_monsters_of_one_number",
                    [](Json& json) {
                      // The copy keeps the number of its original as well as its slot, and the
                      // repeated number is what must be reported.
                      rapidjson::Value copy(json["monster_arr"][1], json.GetAllocator());
                      json["monster_arr"].PushBack(copy, json.GetAllocator());
                    },
                    "taken"},
        Json_damage{"without_a_worker",
                    [](Json& json) { json["work_devil_arr"].Erase(json["work_devil_arr"].Begin() + 1); },
                    "no worker"},
        Json_damage{"with_the_throne_off_the_grid", [](Json& json) { set(json, "/throne_at_floor", 0); },
                    "throne"},
        Json_damage{"of_no_difficulty", [](Json& json) { set(json, "/game_level", 0); }, "difficulty"},
        Json_damage{"with_too_much_of_a_terrain",
                    [](Json& json) { set(json, "/terrain_content_arr/1", 101); }, "terrain"},
        Json_damage{"with_a_facility_off_the_grid", [](Json& json) { set(json, "/trap_arr/1/at_floor", 9); },
                    "facility"},
        Json_damage{"with_a_resource_overdrawn", [](Json& json) { set(json, "/resource_arr/1", 0); },
                    "resource"},
        Json_damage{"with_an_item_both_owned_and_in_the_pool",
                    [](Json& json) { set(json, "/eq_stat_arr/3/have_yn", true); }, "two holders"},
        Json_damage{"with_an_item_both_carried_and_in_the_pool",
                    [](Json& json) { set(json, "/adv_arr/1/eq", 3); }, "two holders"},
        Json_damage{"with_an_item_that_nobody_holds",
                    [](Json& json) { set(json, "/eq_stat_arr/3/adv_stock_yn", false); }, "or none"},
        Json_damage{"with_an_item_on_a_cell_that_nobody_placed",
                    [](Json& json) { set(json, "/dungeon_arr/1/2/2/eq", 1); }, "nobody placed"},
        Json_damage{"with_two_monsters_in_one_slot",
                    [](Json& json) {
                      rapidjson::Value copy(json["monster_arr"][1], json.GetAllocator());
                      // With a number of its own the copy passes the check for repeated numbers,
                      // so the shared slot is left as the reason.
                      copy["no"] = 99;
                      json["monster_arr"].PushBack(copy, json.GetAllocator());
                    },
                    "share a slot"},
        Json_damage{"with_a_second_trap_in_a_traps_slot", [](Json& json) { push_copy(json, "trap_arr", 1); },
                    "share a slot"},
        Json_damage{"with_a_second_dog_in_a_kennels_slot",
                    [](Json& json) { push_copy(json, "doggy_arr", 3); }, "share a slot"},
        Json_damage{"with_a_kennels_dog_on_the_throne",
                    [](Json& json) { move_onto_the_throne(json, json["doggy_arr"][5]); },
                    "no kennel of its kind"},
        Json_damage{"with_a_trap_on_the_throne",
                    [](Json& json) { move_onto_the_throne(json, json["trap_arr"][1]); }, "none of its kind"},
        Json_damage{"with_a_trap_in_a_slot_its_room_lacks",
                    [](Json& json) { set(json, "/trap_arr/1/at_order", 2); }, "slot is out of range"},
        Json_damage{"with_a_traps_record_taken_away", [](Json& json) { json["trap_arr"].PopBack(); },
                    "lacks a facility"},
        Json_damage{"with_a_kennels_dog_taken_away", [](Json& json) { json["doggy_arr"].PopBack(); },
                    "lacks a dog"},
        Json_damage{"with_an_area_ordered_without_an_order",
                    [](Json& json) { set(json, "/dungeon_arr/1/3/3/build_stat", 1); }, "that its orders say"},
        Json_damage{"with_a_second_throne",
                    [](Json& json) {
                      set(json, "/dungeon_arr/1/3/3/area_sort", static_cast<int>(Room_kind::throne));
                    },
                    "does not keep it"},
        Json_damage{"with_an_adventurer_on_no_head_list",
                    [](Json& json) { json["floor_people_no_arr"][1].PopBack(); }, "on no head list"},
        Json_damage{"with_a_kennels_dogs_apart",
                    [](Json& json) {
                      auto& dogs = json["doggy_arr"];
                      // No record is changed or lost here. The refusal shows that the order of
                      // doggy_arr matters in itself: the dogs of one kennel must stand together.
                      dogs[1].Swap(dogs[2]);
                    },
                    "stand apart"},
        Json_damage{"with_a_dog_of_more_points_than_its_kind",
                    [](Json& json) { set(json, "/doggy_arr/1/atk", 21); }, "dog's numbers"},
        Json_damage{"with_a_counter_below_0", [](Json& json) { set(json, "/room_build_num", -1); },
                    "below 0"},
        Json_damage{"with_a_reputation_below_its_lasting_part",
                    [](Json& json) {
                      set(json, "/now_ad_reputation", 50);
                      set(json, "/dungeon_reputation", 49);
                    },
                    "lasting part"},
        Json_damage{"with_more_force_than_can_be_counted",
                    [](Json& json) {
                      set(json, "/trap_limit_lv", std::numeric_limits<int>::max());
                      set(json, "/trap_arr/1/lv", std::numeric_limits<int>::max());
                    },
                    "force"}),
    [](const auto& test) { return std::string(test.param.what); });

// States that play, or an older edition, can reach: each loads.
struct Reachable {
  const char* what;
  std::function<void(Json&)> change;
  // Where a case gives no expectation, it is enough that the game is accepted and loads.
  std::function<void()> expect = [] {};
};

// The counterpart of Damaged_games: a check that becomes too strict fails here.
class Reachable_games : public Slot_folder, public testing::WithParamInterface<Reachable> {
 protected:
  // The order fixes the indexes used below: monster_arr[1] guards the lair, monster_arr[2] is the
  // trainee, and training_arr[1] is the room it trains in.
  Reachable_games() {
    start_new_game({.setting_dungeon_width = 6, .setting_dungeon_height = 5});
    station(add_monster(3), build(Room_kind::monster_room, {1, 2, 2}));
    station(add_monster(1), build(Room_kind::training, {1, 3, 3}));
    build(Room_kind::kennel, {1, 4, 2});
  }
};

TEST_P(Reachable_games, load) {
  Json json = state_document();
  GetParam().change(json);
  write_slot(slot, to_json(json));
  // check_slot only hands back a checked game; the running one is replaced by Load_game. The
  // assertion stops the test here, since there would be nothing to load after a refusal.
  const Checked_game game = Data::check_slot(slot);
  ASSERT_TRUE(game);
  // This comes before Load_game so that the loaded values are the last to be written.
  init_vars_2();
  Data::Load_game(game);
  GetParam().expect();
}

// The largest whole number the loader takes, as numbers beyond 32 bits are refused.
constexpr int most = std::numeric_limits<int>::max();

// Resources and room counts are stored with Main::key added. A stored `most` therefore reads as
// most - Main::key, and a stored 999'999 + Main::key stands for a count of 999'999, which loading
// must bring back to 0 for the throne. A trainee number of 999 matches no monster, so loading must
// find the trainee again by other means.
INSTANTIATE_TEST_SUITE_P(
    Each, Reachable_games,
    testing::Values(
        Reachable{"above_the_cap_between_two_refreshes",
                  [](Json& json) { set(json, "/resource_arr/1", most); },
                  [] { EXPECT_EQ(Main::get_r_value(Resource::bone), most - Main::key); }},
        Reachable{"with_a_monster_dead_below_0", [](Json& json) { set(json, "/monster_arr/1/hp", -40); },
                  [] { EXPECT_FALSE(Monster::monster_arr[1].alive()); }},
        Reachable{"with_a_dog_dead_below_0", [](Json& json) { set(json, "/doggy_arr/1/hp", -12); }},
        Reachable{"with_counters_and_timers_at_their_end",
                  [](Json& json) {
                    // One more step would overflow an int, so loading must take these values as
                    // they are; the expectation checks this for the day.
                    for (const char* counter :
                         {"/game_day", "/monster_arr/1/expp", "/monster_arr/1/dead_time",
                          "/monster_arr/2/running_time", "/doggy_arr/1/running_time",
                          "/training_arr/1/running_time"}) {
                      set(json, counter, most);
                    }
                  },
                  [] { EXPECT_EQ(Main::game_day, most); }},
        Reachable{"with_records_in_the_shapes_of_their_own_types",
                  [](Json& json) {
                    // These two fields may be missing, and `lv` then takes the default of
                    // db_facility. That is unlike a monster's "hp", whose absence is refused in
                    // Damaged_games.
                    json["training_arr"][1].RemoveMember("lv");
                    json["trap_arr"][1].RemoveMember("target_no");
                  },
                  [] { EXPECT_EQ(Func::training_arr[1].lv, db_facility{}.lv); }},
        Reachable{"whose_count_of_thrones_is_lost",
                  [](Json& json) { set(json, "/area_stat_arr/62/num", 999'999 + Main::key); },
                  [] { EXPECT_EQ(Room::get_room_num(Room_kind::throne), 0); }},
        Reachable{"whose_trainee_is_lost", [](Json& json) { set(json, "/training_arr/1/target_no", 999); },
                  [] { EXPECT_EQ(Func::training_arr[1].target_no, Monster::monster_arr[2].no); }}),
    [](const auto& test) { return std::string(test.param.what); });

// The text is 3 MiB of spaces and the first limit is 1 MiB, so the frame is sound but too large
// for the caller.
TEST(Unpacking, stops_at_its_limit_whatever_the_frame_claims) {
  const std::string json(3 << 20, ' ');  // packs to almost nothing
  std::string unpacked;
  EXPECT_EQ(unpack(pack(json), unpacked, 1 << 20), Unpacked::damaged);
  // Capacity shows the memory really taken. 2 MiB leaves room for a string that doubles as it
  // grows, but not for the 3 MiB that the frame holds.
  EXPECT_LE(unpacked.capacity(), std::size_t{2} << 20);
  // The same string is used again, so nothing left by the failed attempt may remain in the result.
  // The default limit must allow at least these 3 MiB.
  EXPECT_EQ(unpack(pack(json), unpacked), Unpacked::whole);
  EXPECT_EQ(unpacked, json);
}

// A map of known areas of a few hundred kilobytes that would take gigabytes once read.
TEST_F(Damaged_slots, a_map_wider_than_any_grid_is_refused_before_it_is_made) {
  Json json = state_document();
  auto& memory = json.GetAllocator();
  // Only the first column gets its 60,000 cells; the others hold a lone placeholder, which keeps
  // the text under a megabyte. A reader that sized a full grid by the first column would need
  // 60,000 x 60,000 = 3.6 billion cells.
  constexpr int across = 60'000;
  rapidjson::Value floor(rapidjson::kArrayType);
  floor.PushBack(0, memory);
  for (int x = 1; x <= across; ++x) {
    rapidjson::Value column(rapidjson::kArrayType);
    column.PushBack(false, memory);
    for (int y = 1; x == 1 && y <= across; ++y) column.PushBack(false, memory);
    floor.PushBack(column, memory);
  }
  rapidjson::Value map(rapidjson::kArrayType);
  map.PushBack(floor, memory);
  json["adv_arr"][1]["know_yn_arr"] = map;
  write_slot(slot, to_json(json));
  // 512 MiB is ample for the text and its parsed form, yet far below what the full grid would
  // take, so the width has to be judged before any grid is made.
  EXPECT_EQ(within_memory(std::size_t{512} << 20,
                          [] {
                            // check_slot gives its reason on stderr, not through a parameter as
                            // read_game does, so the capture must start before the call.
                            testing::internal::CaptureStderr();
                            const bool refused = !Data::check_slot(slot);
                            const std::string why = testing::internal::GetCapturedStderr();
                            return refused && why.find("larger than any grid") != std::string::npos ? ""
                                                                                                    : why;
                          }),
            "");
}

// Plain text is no packed frame, so not even the label can be had, and init_vars alone must settle
// the status without a call to check_slot.
TEST_F(Damaged_slots, a_label_that_cannot_be_read_is_damaged_at_start_up) {
  write_bytes(slot_path(slot), "not a saved game");
  Data::init_vars();
  EXPECT_EQ(Data::savedata_arr[slot].status, Slot_status::damaged);
  EXPECT_EQ(Data::savedata_arr[1].status, Slot_status::saved);
}

// The file exists and unpacks, but a null save_name marks the slot as free. This is the one kind
// of file here that counts as empty; a file of no bytes does not.
TEST_F(Damaged_slots, a_slot_that_names_no_game_is_empty) {
  Json json = state_document();
  json["save_name"].SetNull();
  write_slot(slot, to_json(json));
  Data::init_vars();
  EXPECT_EQ(Data::savedata_arr[slot].status, Slot_status::empty);
}

// At start-up only the label is read, so a game without its monsters still shows as saved. The
// full check comes with check_slot, which then corrects the status.
TEST_F(Damaged_slots, a_readable_label_on_a_broken_game_shows_until_the_game_is_refused) {
  Json json = state_document();
  json.RemoveMember("monster_arr");
  write_slot(slot, to_json(json));
  Data::init_vars();
  EXPECT_EQ(Data::savedata_arr[slot].status, Slot_status::saved);
  EXPECT_FALSE(Data::check_slot(slot));
  EXPECT_EQ(Data::savedata_arr[slot].status, Slot_status::damaged);
}

TEST_F(Damaged_slots, a_refused_slot_leaves_the_running_game_alone) {
  const std::string before = Data::state_json();
  // The text has the label fields and nothing else, so the label can be read and the refusal comes
  // while the game itself is being read, where a careless loader could already have changed the
  // running state.
  write_slot(slot, "{\"which_lang\":0,\"save_name\":\"x\",\"save_time\":\"y\"}");
  EXPECT_FALSE(Data::check_slot(slot));
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole games.
  EXPECT_TRUE(Data::state_json() == before);
}

}  // namespace
}  // namespace tarnwick
