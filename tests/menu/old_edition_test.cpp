#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "catalogue/doggy.hpp"
#include "catalogue/facility.hpp"
#include "catalogue/room.hpp"
#include "menu/data.hpp"
#include "menu/saved_game.hpp"
#include "menu/slot_file.hpp"
#include "research/research.hpp"
#include "support/books.hpp"
#include "support/saved_slots.hpp"
#include "support/screen_test.hpp"
#include "support/title_clicks.hpp"
#include "world/adv.hpp"
#include "world/dungeon.hpp"
#include "world/monster.hpp"

// The slots of `tools/make-old-slots`: one small played dungeon as each older edition saved it, in that
// edition's own keys and record shapes, with traps, lures, a kennel, an alchemy room, a training room and
// (from the second edition on) a farm, monsters on guard, training and in reserve, and two adventurers
// walking between areas.
namespace tarnwick {
namespace {

constexpr int loaded_slot = 2;
constexpr int this_build = version_number(Main::version_num_1, Main::version_num_2, Main::version_num_3);

std::string edition(int version) {
  return file_bytes(TARNWICK_SOURCE_DIR "/tests/fuzz/seeds/edition_" + std::to_string(version) + ".json");
}

const db_monster& monster_at(Place place) {
  const int found =
      Monster::monster_arr.find([&](const db_monster& monster) { return place_of(monster) == place; });
  EXPECT_NE(found, 0);
  return Monster::monster_arr[found];
}

// What every conversion of the first edition promises.
void first_edition_converted() {
  EXPECT_EQ(Dungeon::dungeon_width, 6);
  EXPECT_EQ(Dungeon::dungeon_height, 5);
  EXPECT_EQ(Main::game_goal_arr, (List<Goal>{Goal::reputation, Goal::force, Goal::none}));
  EXPECT_EQ(Main::get_r_value(Resource::bone), 12000);
  EXPECT_EQ(Main::get_r_value(Resource::research_point), 60);
  EXPECT_EQ(Main::get_r_value(Resource::food), 500 + 50 * 3);
  EXPECT_EQ(Main::room_build_num, 7 + 13);  // the rooms that stood on floors 1 and 2
  for (int tutorial = 19; tutorial <= 22; ++tutorial) EXPECT_EQ(Main::new_event_arr[tutorial], 1);

  // Numbered anew from the last, the trainee found under its new number, and the farm list empty.
  EXPECT_EQ(Monster::monster_no, 3);
  EXPECT_EQ(Monster::monster_arr[1].no, 3);
  EXPECT_EQ(Monster::monster_arr[3].no, 1);
  ASSERT_EQ(Func::training_arr.count(), 1);
  EXPECT_EQ(Func::training_arr[1].target_no, monster_at({1, 2, 2}).no);
  EXPECT_TRUE(Func::farm_arr.empty());
  EXPECT_TRUE(std::ranges::all_of(Monster::monster_arr, &db_monster::hungry_yn));
  EXPECT_TRUE(Dungeon::cell({1, 3, 1}).have_monster_yn_arr[1]);

  // Past the middle of their way, both belong to the area ahead.
  const db_adventurer& walking = Adv::adv_arr[1];
  EXPECT_EQ(place_of(walking), (Place{1, 3, 1}));
  EXPECT_EQ(walking.dist, 40);
  EXPECT_TRUE(walking.dir_back_yn);
  EXPECT_EQ(walking.route_place(walking.route_length()), (Place{1, 3, 1}));
  EXPECT_TRUE(walking.know_yn_arr.knows({1, 3, 1}));
  EXPECT_EQ(place_of(Adv::adv_arr[2]), (Place{1, 1, 3}));
  EXPECT_EQ(Adv::adv_arr[2].dist, 34);

  EXPECT_EQ(Room::get_room_num(Room_kind::throne), 0);
  EXPECT_EQ(Room::get_room_num(Room_kind::core), 0);
  EXPECT_TRUE(Room::area_stat_arr[Room_kind::farm].can_use);
  EXPECT_EQ(Dungeon::cell({1, 1, 1}).area_sort, Room_kind::stairs_up);
  EXPECT_EQ(Dungeon::cell({2, 4, 1}).area_floor_sort, Terrain::stone);
}

// Steps 2 to 7, for the editions up to 1.0.6.
void five_columns_widened() {
  first_edition_converted();
  EXPECT_EQ(std::ssize(Dungeon::dungeon_arr[1]), 7);
  EXPECT_EQ(Adv::adv_arr[1].know_yn_arr.width(), 6);
  EXPECT_EQ(Doggy::doggy_default_atk, 10);
  EXPECT_EQ(Doggy::doggy_2_default_def, 20);
}

void waves_counted() {
  EXPECT_EQ(Adv::normal_adv_num, 2);
  EXPECT_EQ(Room::area_stat_arr[Room_kind::rubble].num, Room::unlimited_num + Main::key);
  EXPECT_FALSE(Room::area_stat_arr[Room_kind::rubble].can_use);
}

void trap_upgrades_added() {
  for (const Upgrade upgrade : {Upgrade::trap_lv, Upgrade::flame_trap_lv}) {
    EXPECT_EQ(Research::research_upgrade_stat_arr[upgrade].research_max_lv, 10);
    EXPECT_TRUE(Research::research_upgrade_stat_arr[upgrade].can_research_yn);
  }
  EXPECT_EQ(Trap::trap_limit_lv, 10);
}

void new_terrain_rolled() {
  EXPECT_EQ(Dungeon::terrain_content_arr, (List<int>{30, 55, 10, 5}));
  EXPECT_EQ(std::ssize(Dungeon::dungeon_arr), Dungeon::max_floor + 3);
}

// Records in their own types' shapes: a trap's level, a training room's trainee, and the rest fresh.
void second_edition_kept() {
  EXPECT_EQ(Monster::monster_arr[1].no, 1);
  EXPECT_EQ(Func::training_arr[1].target_no, 3);
  ASSERT_EQ(Func::farm_arr.count(), 1);
  EXPECT_EQ(Func::farm_arr[1].target_no, 0);
  EXPECT_EQ(Trap::trap_arr[1].lv, 2);
  EXPECT_EQ(Doggy::doggy_default_atk, 12);
  EXPECT_EQ(Doggy::doggy_2_default_def, 15);
  EXPECT_FALSE(Main::newbie_hint_yn);
}

struct Edition {
  int version;
  std::function<void()> promises;
};

class Old_editions : public Screen_test, public testing::WithParamInterface<Edition> {};

TEST_P(Old_editions, load_from_the_title_play_a_day_and_save_as_this_release) {
  const int version = GetParam().version;
  launch();
  write_slot(loaded_slot, edition(version));
  launch();
  click_into_saved_game(game(), loaded_slot);
  ASSERT_TRUE(shows("area_1_1"));
  EXPECT_EQ(version_number(Main::last_version_num_1, Main::last_version_num_2, Main::last_version_num_3),
            version);
  EXPECT_EQ(Data::save_name, "Old Deep " + std::to_string(version));
  EXPECT_EQ(Adv::adv_idd, 2);
  EXPECT_EQ(Adv::adv_arr[1].idd, 1);
  EXPECT_EQ(Adv::floor_people_no_arr[1], (List<int>{1, 2}));
  GetParam().promises();
  EXPECT_TRUE(books_balance());

  // What changed since the edition that saved it, and the tutorials of a game from before their switch.
  tick(3);
  for (int page = 0; page < 20 && shows("btn_ok.png"); ++page) click("btn_ok.png");
  read_tutorials();
  const int day = Main::game_day;
  set_speed(2);
  for (int tick = 0; tick < Main::game_timer_day && Main::game_day == day; ++tick) {
    game().tick();
    if (!Main::speed_run_yn && !shows("defend_logo.png")) set_speed(2);  // after a banner
  }
  EXPECT_EQ(Main::game_day, day + 1);
  EXPECT_TRUE(books_balance());

  ASSERT_TRUE(Data::Save_game(1));
  const Checked_game again = Data::check_slot(1);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->version(), this_build);
}

INSTANTIATE_TEST_SUITE_P(
    Each, Old_editions,
    testing::Values(Edition{10005,
                            [] {
                              five_columns_widened();
                              EXPECT_EQ(Adv::adv_arr[1].target_type, Adv_target::exploring);
                              waves_counted();
                              trap_upgrades_added();
                              new_terrain_rolled();
                            }},
                    Edition{10006,
                            [] {
                              five_columns_widened();
                              waves_counted();
                              new_terrain_rolled();
                            }},
                    Edition{10100,
                            [] {
                              first_edition_converted();
                              EXPECT_EQ(Doggy::doggy_default_atk, 12);  // read, and not set by a step
                              waves_counted();
                              trap_upgrades_added();
                              new_terrain_rolled();
                            }},
                    Edition{10103,
                            [] {
                              second_edition_kept();
                              waves_counted();
                              trap_upgrades_added();
                              EXPECT_EQ(Adv::adv_arr[1].sortt, Adv_kind::entrance);
                              EXPECT_EQ(Adv::adv_arr[1].battle_cd_time, 0);
                              new_terrain_rolled();
                            }},
                    Edition{10116,
                            [] {
                              second_edition_kept();
                              new_terrain_rolled();
                            }},
                    // The newest edition that the tool writes, which a later release migrates too.
                    Edition{10123,
                            [] {
                              second_edition_kept();
                              EXPECT_EQ(Dungeon::terrain_content_arr, (List<int>{25, 60, 10, 5}));
                              EXPECT_EQ(std::ssize(Dungeon::dungeon_arr), Dungeon::max_floor + 2);
                              EXPECT_EQ(Adv::normal_adv_num, 2);
                            }}),
    [](const auto& test) { return std::to_string(test.param.version); });

}  // namespace
}  // namespace tarnwick
