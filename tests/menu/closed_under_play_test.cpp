/*
 * Checks that games at the edge of what a slot may hold can be loaded, played on and saved again.
 * A small staged dungeon is written out as JSON, some of its numbers are replaced, and the text
 * goes back through the loader. The parameterised test plays on from extreme values, while the
 * last two only read the slot and look at what the loader worked out for itself. The paths into
 * the JSON depend on the order in which the fixture sets things up.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "app/reset.hpp"
#include "catalogue/equipment.hpp"
#include "menu/data.hpp"
#include "menu/saved_game.hpp"
#include "support/loader_feed.hpp"
#include "support/new_game.hpp"
#include "support/saved_slots.hpp"
#include "support/staging.hpp"
#include "world/items.hpp"

namespace tarnwick {
namespace {

using Json = rapidjson::Document;

// A small dungeon with something of every kind that a slot bounds: monsters on guard and in training,
// dogs, traps, a star-light room, an item laid out and an adventurer on its way.
class Edges : public Slot_folder {
 protected:
  Edges() {
    start_new_game({.setting_dungeon_width = 6, .setting_dungeon_height = 5});
    // The order fixes the numbers that the paths below use: monster 1 stands guard and monster 2
    // trains, so only the second has a training time worth stretching. The training room is the
    // cell at /dungeon_arr/1/3/3.
    station(add_monster(3), build(Room_kind::monster_room, {1, 2, 2}));
    station(add_monster(1), build(Room_kind::training, {1, 3, 3}));
    build(Room_kind::kennel, {1, 4, 2});
    build(Room_kind::star_light, {1, 5, 2});
    own_item(2);
    place_item(2, {1, 2, 2});
    add_adventurer({1, 3, 2});
  }
};

// Where a slot holds a number, and what it holds there.
using Setting = std::pair<const char*, int>;

struct Edge {
  const char* what;
  std::vector<Setting> settings;
};

// Joins the staged dungeon with a parameter, so each edge starts from a dungeon of its own.
class Edge_values : public Edges, public testing::WithParamInterface<Edge> {};

// Each plays on across a dusk and a dawn at double speed with its books kept, and saves at each.
TEST_P(Edge_values, load_play_and_save_again) {
  Json json = state_document();
  for (const auto& [pointer, value] : GetParam().settings) {
    // Set would create a member that is not there, and a misspelt path would then pass without
    // testing anything. So the path must already lead to a value.
    ASSERT_TRUE(rapidjson::Pointer(pointer).Get(json)) << pointer;
    rapidjson::Pointer(pointer).Set(json, value);
  }
  EXPECT_TRUE(feed_loader(to_json(json)));
}

constexpr int most = INT_MAX;
// One above the lowest int, so that its negative still fits: -(-2147483647) is 2147483647, while
// negating INT_MIN would overflow.
constexpr int least = INT_MIN + 1;

// Each edge sets its group of numbers together, so a failure names the group and not the single
// number. The name comes from what and becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. Paths count records from 1, because entry 0 of a
// stored list is a placeholder. Some values stay below the largest int, such as a dog's default
// attack of 19.
INSTANTIATE_TEST_SUITE_P(
    Each, Edge_values,
    testing::Values(Edge{"counters_and_the_clock_at_their_end",
                         {{"/game_day", most},
                          {"/game_timer", most},
                          {"/monster_create", most},
                          {"/adv_kills", most},
                          {"/adv_escape", most},
                          {"/trap_trigger", most},
                          {"/doggy_dead", most},
                          {"/bone_collect", most},
                          {"/food_collect", most},
                          {"/room_build_num", most},
                          {"/resource_arr/1", most},
                          {"/resource_arr/5", most}}},
                    Edge{"the_end_of_a_day", {{"/game_timer", 11520}}},
                    Edge{"settings_at_their_end",
                         {{"/limit_adv", most},
                          {"/limit_monster", most},
                          {"/lv_limit", most},
                          {"/monster_revival_time", most},
                          {"/build_time", most},
                          {"/adv_wave_num", most},
                          {"/adv_resource_multi", most},
                          {"/doggy_default_atk", 19},
                          {"/doggy_2_default_def", 39},
                          {"/trap_limit_lv", most},
                          {"/trap_default_lv", most},
                          {"/game_goal_num_arr/1", most},
                          {"/research_upgrade_stat_arr/1/research_max_lv", 1'000'000},
                          {"/research_upgrade_stat_arr/1/research_lv", 1'000'000}}},
                    Edge{"reputation_at_its_end",
                         {{"/dungeon_reputation", most}, {"/now_ad_reputation", most - 100}}},
                    Edge{"an_adventurer_at_its_end",
                         {{"/adv_arr/1/atk", most},
                          {"/adv_arr/1/def", most},
                          {"/adv_arr/1/hp", most},
                          {"/adv_arr/1/max_hp", most},
                          {"/adv_arr/1/lv", most},
                          {"/adv_arr/1/bone", most},
                          {"/adv_arr/1/sati", most},
                          {"/adv_arr/1/sati_point", most},
                          {"/adv_arr/1/atk_adv", most}}},
                    Edge{"an_adventurer_dying_at_the_bottom", {{"/adv_arr/1/hp", least}}},
                    Edge{"monsters_at_their_end",
                         {{"/monster_arr/1/lv", most / 10},
                          {"/monster_arr/1/expp", most},
                          {"/monster_arr/1/atk", most},
                          {"/monster_arr/1/def", most},
                          {"/monster_arr/1/hp", most},
                          {"/monster_arr/1/max_hp", most},
                          {"/monster_arr/1/add_hp", most},
                          {"/monster_arr/1/hp_adv", most},
                          {"/monster_arr/2/dead_time", most},
                          {"/monster_arr/2/running_time", most},
                          {"/monster_arr/2/bone", most}}},
                    Edge{"a_dead_monster_at_the_bottom", {{"/monster_arr/1/hp", least}}},
                    Edge{"dogs_at_their_ends",
                         {{"/doggy_arr/1/hp", least},
                          {"/doggy_arr/2/atk", 20},
                          {"/doggy_arr/2/def", 0},
                          {"/doggy_arr/3/running_time", most}}},
                    Edge{"a_trap_at_a_level_of_a_billion",
                         {{"/trap_limit_lv", most},
                          {"/trap_arr/1/lv", 1'000'000'000},
                          {"/trap_arr/2/running_time", most}}},
                    Edge{"a_room_at_its_end",
                         {{"/dungeon_arr/1/3/3/room_hp", most}, {"/dungeon_arr/1/3/3/build_counter", most}}}),
    [](const auto& test) { return std::string(test.param.what); });

// What a slot stores as a total of its records, a load counts afresh.
TEST_F(Edges, a_load_counts_the_force_and_the_lasting_reputation_afresh) {
  const int force = Dungeon::dungeon_force;
  const int reputation = Dungeon::dungeon_reputation;
  // With nothing here, a load that merely set the value to 0 would pass as well.
  ASSERT_GT(Main::now_eq_reputation, 0);
  Json json = state_document();
  // A value that no count could give, so a load that kept it would show at once.
  rapidjson::Pointer("/dungeon_force").Set(json, INT_MIN);
  // The same 30 goes onto the lasting part and onto the total that contains it. The load counts
  // the part afresh and must take the surplus off both, or the total would keep 30 points that
  // nothing in the dungeon accounts for.
  rapidjson::Pointer("/now_eq_reputation").Set(json, Main::now_eq_reputation + 30);
  rapidjson::Pointer("/dungeon_reputation").Set(json, reputation + 30);
  const Checked_game game = Data::read_game(to_json(json));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->dungeon_force, force);
  EXPECT_EQ(game->now_eq_reputation, Main::now_eq_reputation);
  EXPECT_EQ(game->dungeon_reputation, reputation);
}

// Only this build marks the regular adventurers. A slot without the marks keeps the count that it stores,
// and the marks go to as many of those who came down the stairs, the first in the roster first.
TEST_F(Edges, a_slot_without_the_regular_marks_keeps_its_count) {
  // The roster is now the fixture's adventurer, a dwarf and one more. The dwarf did not come down
  // the stairs as a regular, so it never gets a mark.
  add_adventurer({1, 2, 1}).sortt = Adv_kind::dwarf;
  add_adventurer({1, 1, 2});
  // A stored count of 2 marks the first and the third. A count of 5 finds no more than those two,
  // so the count itself drops to min(5, 2) = 2, and a count of 0 marks nobody.
  for (const auto& [stored, marked] : std::vector<std::pair<int, std::vector<bool>>>{
           {0, {false, false, false}}, {2, {true, false, true}}, {5, {true, false, true}}}) {
    Json json = state_document();
    // The placeholder at the head of the list need not be an object, and RemoveMember may only be
    // called on one.
    for (auto& adv : json["adv_arr"].GetArray()) {
      if (adv.IsObject()) adv.RemoveMember("regular_yn");
    }
    json["normal_adv_num"] = stored;
    const Checked_game game = Data::read_game(to_json(json));
    ASSERT_TRUE(game) << stored;
    std::vector<bool> marks;
    // The loaded roster yields just the three adventurers, without the placeholder, so the marks
    // line up with the table.
    for (const db_adventurer& adv : game->adv_arr) marks.push_back(adv.regular_yn);
    EXPECT_EQ(marks, marked) << stored;
    EXPECT_EQ(game->normal_adv_num, std::min(stored, 2));
  }
}

}  // namespace
}  // namespace tarnwick
