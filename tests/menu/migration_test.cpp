#include <gmock/gmock.h>

#include <vector>

#include "app/reset.hpp"
#include "build/work_orders.hpp"
#include "catalogue/doggy.hpp"
#include "catalogue/equipment.hpp"
#include "catalogue/facility.hpp"
#include "menu/data.hpp"
#include "research/research.hpp"
#include "shell/arithmetic.hpp"
#include "support/books.hpp"
#include "support/new_game.hpp"
#include "support/old_saves.hpp"
#include "support/random_play.hpp"
#include "support/saved_slots.hpp"
#include "support/staging.hpp"
#include "world/adv.hpp"
#include "world/room_settings.hpp"

namespace tarnwick {
namespace {

constexpr int this_build = version_number(Main::version_num_1, Main::version_num_2, Main::version_num_3);

// A small first-edition dungeon: a monster at work and one in reserve, a trainee, an item and two
// adventurers, one of them between two areas.
class Old_saves : public Slot_folder, public testing::WithParamInterface<int> {
 protected:
  Old_saves() {
    start_new_game({.setting_dungeon_width = 6, .setting_dungeon_height = 5, .setting_adv_force = 2}, 3);
    set_resources(5000);
    station(add_monster(1, 3), build(Room_kind::monster_room, {1, 2, 2}));
    add_monster(2, 2);
    trainee_ = station(add_monster(1), build(Room_kind::training, {1, 3, 3})).no;
    db_adventurer& walking = add_adventurer({1, 2, 3});
    walking.now_dir = Direction::left;
    walking.dist = 60;
    add_adventurer({1, 4, 2});
    EXPECT_TRUE(books_balance());
  }

  static Checked_game load(int version) { return load(old_save(version)); }

  // A slot's text, as edited by a test, loaded as the game is.
  static Checked_game load(const std::string& json) {
    std::string why;
    Checked_game game = Data::read_game(json, &why);
    EXPECT_TRUE(game) << why;
    if (game) {
      init_vars_2();
      Data::Load_game(game);
    }
    return game;
  }

  int trainee_ = 0;
};

TEST_P(Old_saves, load_into_a_sound_game_that_plays_on) {
  const int version = GetParam();
  ASSERT_TRUE(load(version));
  EXPECT_EQ(version_number(Main::last_version_num_1, Main::last_version_num_2, Main::last_version_num_3),
            version);
  EXPECT_TRUE(books_balance());
  EXPECT_EQ(Adv::adv_idd, Adv::adv_arr.count());
  EXPECT_TRUE(Adv::adv_unlock_stat_arr[1]);
  EXPECT_GE(Adv::adv_lv_type, 1);
  EXPECT_TRUE(Random_play().play(2));
}

// Each side of each release at which the format changed, and one newer than this build.
INSTANTIATE_TEST_SUITE_P(Releases, Old_saves,
                         testing::Values(10005, 10006, 10007, 10008, 10100, 10101, 10103, 10104, 10107, 10108,
                                         10114, 10115, 10116, 10117, this_build, this_build + 1),
                         [](const auto& test) { return std::to_string(test.param); });

class Old_save : public Old_saves {};

TEST_F(Old_save, of_the_first_edition_is_converted) {
  const int monsters = Monster::monster_arr.count();
  const int last_no = Monster::monster_no;
  ASSERT_TRUE(load(version_number(1, 0, 7)));

  EXPECT_EQ(Dungeon::dungeon_width, 6);
  EXPECT_EQ(Dungeon::dungeon_height, 5);
  EXPECT_EQ(Main::game_goal_arr, (List<Goal>{Goal::reputation, Goal::force, Goal::none}));
  EXPECT_EQ(Main::game_goal_num_arr, (List<int>{2000, 2000, 0}));
  EXPECT_EQ(Main::get_r_value(Resource::food), 500 + 50 * monsters);
  EXPECT_EQ(Main::get_r_value(Resource::research_point), 5000);
  EXPECT_EQ(Main::new_event_arr[19] + Main::new_event_arr[22], 2);

  // New numbers, the trainee found under its own, and every monster hungry.
  EXPECT_EQ(Monster::monster_no, last_no + monsters);
  const int trainee = Monster::monster_arr.find(
      [](const db_monster& monster) { return Dungeon::cell_of(monster).area_sort == Room_kind::training; });
  ASSERT_NE(trainee, 0);
  EXPECT_NE(Monster::monster_arr[trainee].no, trainee_);
  EXPECT_EQ(Func::training_arr[1].target_no, Monster::monster_arr[trainee].no);
  EXPECT_TRUE(std::ranges::all_of(Monster::monster_arr, &db_monster::hungry_yn));

  // The throne and the core count as placed.
  EXPECT_EQ(Room::get_room_num(Room_kind::throne), 0);
  EXPECT_EQ(Room::get_room_num(Room_kind::core), 0);
  EXPECT_TRUE(Room::area_stat_arr[Room_kind::farm].can_use);

  // Caught between two areas, it belongs to the nearer.
  const db_adventurer& walking = Adv::adv_arr[1];
  EXPECT_EQ(place_of(walking), (Place{1, 1, 3}));
  EXPECT_EQ(walking.dist, 40);
  EXPECT_TRUE(walking.dir_back_yn);
  EXPECT_TRUE(walking.know_yn_arr.knows({1, 1, 3}));
  EXPECT_EQ(Research::research_upgrade_stat_arr[Upgrade::depth].research_lv, 0);
}

TEST_F(Old_save, before_the_sixth_column_gains_it_with_its_floors_effects) {
  // A room that strengthens its whole floor, whose effect the new column must share.
  build(Room_kind::ember_shrine, {1, 4, 4});
  ASSERT_TRUE(books_balance());
  ASSERT_TRUE(load(version_number(1, 0, 6)));
  const db_dungeon& added = Dungeon::cell({1, 6, 2});
  EXPECT_EQ(added.floor_c_atk, 1);
  EXPECT_EQ(Doggy::doggy_2_default_atk, 20);
  EXPECT_TRUE(books_balance());
}

TEST_F(Old_save, whose_adventurer_stands_off_the_grid_loses_it_and_gets_its_item_back) {
  db_adventurer& lost = add_adventurer({1, 5, 5});
  lost.eq = 5;
  Equipment::eq_stat_arr[5].adv_stock_yn = false;
  rapidjson::Document old;
  old.Parse(old_save(version_number(1, 0, 5)).c_str());
  old["adv_arr"][3]["at_y"].SetInt(6);  // below the grid of those days
  ASSERT_TRUE(load(to_json(old)));

  EXPECT_EQ(Adv::adv_arr.count(), 2);
  EXPECT_TRUE(Equipment::eq_stat_arr[5].adv_stock_yn);
  int listed = 0;
  for (const List<int>& people : Adv::floor_people_no_arr) listed += people.count();
  EXPECT_EQ(listed, 2);
  EXPECT_TRUE(books_balance());
}

TEST_F(Old_save, of_the_first_edition_clears_what_stood_at_the_entrance_and_walks_the_turned_cells) {
  rapidjson::Document old;
  old.Parse(old_save(version_number(1, 0, 5)).c_str());
  // A monster room where the stairs now go, with a monster and an item in it.
  rapidjson::Value& entrance = old["dungeon_arr"][1][1][1];
  entrance["area_sort"].SetInt(number_of(Room_kind::monster_room));
  entrance["eq"].SetInt(5);
  rapidjson::Value& item = old["eq_stat_arr"][5];
  item["at_floor"].SetInt(1);
  item["at_x"].SetInt(1);
  item["at_y"].SetInt(1);
  item["have_yn"].SetBool(true);
  item["adv_stock_yn"].SetBool(false);
  rapidjson::Value& guard = old["creature_arr"][1];
  guard["at_x"].SetInt(1);
  guard["at_y"].SetInt(1);
  // Water where a cell is turned to soil.
  rapidjson::Value& turned = old["dungeon_arr"][2][3][1];
  turned["area_floor_sort"].SetInt(number_of(Terrain::water));
  turned["terrain_walk_yn"].SetBool(false);

  ASSERT_TRUE(load(to_json(old)));

  EXPECT_EQ(Dungeon::cell({1, 1, 1}).area_sort, Room_kind::stairs_up);
  EXPECT_EQ(Dungeon::cell({1, 1, 1}).eq, 0);
  EXPECT_EQ(place_of(Equipment::eq_stat_arr[5]), Place{});
  EXPECT_TRUE(Equipment::eq_stat_arr[5].have_yn);
  EXPECT_FALSE(Monster::monster_arr[1].placed());
  EXPECT_TRUE(Dungeon::cell({2, 3, 1}).terrain_walk_yn);
  EXPECT_TRUE(books_balance());
}

// What a release adds to a catalogue, a save of the release before gains as a new game has it.
TEST_F(Old_save, of_the_release_before_gains_the_rows_that_the_catalogues_have_grown_by) {
  rapidjson::Document old;
  old.Parse(old_save(this_build - 1).c_str());
  for (const char* table : {"eq_stat_arr", "area_stat_arr", "monster_base_stat_arr", "research_room_stat_arr",
                            "research_monster_stat_arr", "research_upgrade_stat_arr"}) {
    old[table].PopBack();
  }
  ASSERT_TRUE(load(to_json(old)));

  EXPECT_TRUE(Equipment::eq_stat_arr.last().adv_stock_yn) << "the last item is back in the pool";
  EXPECT_TRUE(books_balance());
}

// A room research that came with this release comes to a game of the release before as its progress
// leaves it: offered where a done research offers it, or where nothing offers it and its prerequisites
// are done, as it would have been had the game had it from the start.
TEST_F(Old_save, of_the_release_before_offers_the_new_researches_that_its_progress_has_reached) {
  Main::set_r_value(Resource::research_point, 1000);
  for (const int no : {1, 6, 13, 24, 43, 21})
    ASSERT_EQ(Research::research(Research_sort::room, no), Research_result::done) << no;
  const auto offered = [] {
    std::vector<int> numbers;
    for (int no = 1; no <= room_research_count; ++no) {
      if (Research::is_offered(Research_sort::room, no)) numbers.push_back(no);
    }
    return numbers;
  };
  const std::vector<int> played = offered();
  ASSERT_THAT(played, testing::IsSupersetOf({47, 49, 52, 53}));

  rapidjson::Document old;
  old.Parse(old_save(this_build - 1).c_str());
  constexpr int grown = 8;  // 47 is offered by 43, 49 from the start, 52 and 53 by their prerequisite
  for (int row = 0; row < grown; ++row) old["research_room_stat_arr"].PopBack();
  ASSERT_TRUE(load(to_json(old)));
  EXPECT_EQ(offered(), played);
}

TEST_F(Old_save, before_waves_counts_its_adventurers_and_knows_rubble) {
  ASSERT_TRUE(load(version_number(1, 1, 3)));
  EXPECT_EQ(Adv::normal_adv_num, Adv::adv_arr.count());
  EXPECT_EQ(Room::area_stat_arr[Room_kind::rubble].num, Room::unlimited_num + Main::key);
}

TEST_F(Old_save, before_the_trap_upgrades_gets_them) {
  Research::research_upgrade_stat_arr[Upgrade::trap_lv].research_lv = 4;
  Trap::trap_limit_lv = 14;
  ASSERT_TRUE(load(version_number(1, 1, 7)));
  EXPECT_EQ(Research::research_upgrade_stat_arr[Upgrade::trap_lv].research_lv, 0);
  EXPECT_EQ(Research::research_upgrade_stat_arr[Upgrade::trap_lv].research_max_lv, 10);
  EXPECT_EQ(Trap::trap_limit_lv, 10);
}

TEST_F(Old_save, before_the_new_terrain_rolls_its_spare_floors_with_it) {
  ASSERT_TRUE(load(version_number(1, 1, 16)));
  EXPECT_EQ(Dungeon::terrain_content_arr, (List<int>{30, 55, 10, 5}));
  EXPECT_EQ(std::ssize(Dungeon::dungeon_arr), Dungeon::max_floor + 3);
  EXPECT_TRUE(Adv::floor_people_no_arr[Dungeon::max_floor + 1].empty());
}

TEST_F(Old_save, without_a_level_rule_takes_the_second) {
  Adv::adv_lv_type = 0;
  ASSERT_TRUE(load(version_number(1, 0, 8)));
  EXPECT_EQ(Adv::adv_lv_type, 2);
}

}  // namespace
}  // namespace tarnwick
