/*
 * Checks what start_new_game() sets and clears, and what init_vars_lang() renames. The state lies
 * in static members shared by the whole program, so a game already played is what shows whether a
 * reset leaves anything behind.
 */
#include "app/reset.hpp"

#include <gmock/gmock.h>

#include "build/work_orders.hpp"
#include "catalogue/doggy.hpp"
#include "catalogue/equipment.hpp"
#include "catalogue/facility.hpp"
#include "research/research.hpp"
#include "shell/lang.hpp"
#include "support/books.hpp"
#include "support/fresh_game.hpp"
#include "support/random_play.hpp"
#include "world/adv.hpp"
#include "world/monster.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

using Reset = Fresh_game;

TEST_F(Reset, HarderGamesStartRicher) {
  // Only the first three amounts grow with the level: at level 6 the first is 9000 * 15 = 135,000,
  // while the last two stay 50 and 150. Each pass starts over the game before it, so amounts that
  // piled up would show.
  for (const auto& [level, factor] : {std::pair{3, 1}, {4, 3}, {5, 6}, {6, 15}}) {
    start_new_game({.setting_adv_force = level});
    std::vector<int> amounts;
    for (int slot = 1; slot <= resource_count; ++slot) amounts.push_back(Main::get_r_value(Resource{slot}));
    EXPECT_THAT(amounts, testing::ElementsAre(9000 * factor, 6000 * factor, 400 * factor, 50, 150));
  }
  // Read after the loop, so it belongs to level 6.
  EXPECT_EQ(Main::adv_adj_num, 12);
}

TEST_F(Reset, ANewGameAfterAPlayedOneKeepsNothingButTheHighestScores) {
  ASSERT_TRUE(Random_play().play(2));
  // A new game's force is 7; only a higher record can show that the reset keeps it.
  ASSERT_GT(Main::highest_force, 7);
  const int highest_reputation = Main::highest_reputation;
  const int highest_force = Main::highest_force;

  start_new_game();
  EXPECT_EQ(
      (std::array{Main::game_day, Main::game_timer, Main::run_speed, Main::room_build_num, Main::limit_adv}),
      (std::array{1, 0, 1, 7, 200}));
  EXPECT_TRUE(Main::daytime_yn);
  EXPECT_THAT(
      (std::array{Main::adv_kills, Main::adv_escape, Main::trap_trigger, Main::doggy_dead,
                  Main::monster_create, Main::bone_collect, Main::soul_collect, Main::resentment_collect,
                  Main::rp_collect, Main::food_collect, Main::now_eq_reputation, Main::now_ad_reputation}),
      testing::Each(0));
  EXPECT_TRUE(Monster::monster_arr.empty());
  EXPECT_TRUE(Adv::adv_arr.empty());
  EXPECT_TRUE(Build_click::work_order_arr.empty());
  EXPECT_EQ(Doggy::doggy_arr.count(), 5);
  EXPECT_TRUE(Doggy::doggy_2_arr.empty());
  // Two records of the first kind come with a new game, and none of the others.
  for (int kind = 1; kind <= facility_kind_count; ++kind) {
    EXPECT_EQ(facility_type(Facility_kind{kind}).records.count(), kind == 1 ? 2 : 0)
        << "facility kind " << kind;
  }
  ASSERT_EQ(Work_devil::work_devil_arr.count(), 1);
  EXPECT_EQ(place_of(Work_devil::work_devil_arr[1]), Dungeon::core_place());
  EXPECT_EQ(Dungeon::dungeon_force, 7);
  EXPECT_EQ(Dungeon::dungeon_reputation, 0);
  EXPECT_EQ(Main::highest_reputation, highest_reputation);
  EXPECT_EQ(Main::highest_force, highest_force);
  EXPECT_TRUE(books_balance());
}

TEST_F(Reset, AnotherLanguageRenamesTheCataloguesAndLeavesTheGameAlone) {
  Research::research(Research_sort::room, 1);
  Monster::get_monster_value(1);
  // Every key now yields "new", so a name that was not read again stands out.
  Lang::fill([](const std::string&) { return "new"; });
  init_vars_lang();

  // The last entry of each catalogue, which a loop ending too early would miss.
  EXPECT_THAT(
      (std::array{Room::area_arr.last().namee, Equipment::eq_arr.last().namee, Adv::adv_base_arr.last().namee,
                  Monster::monster_base_arr.last().namee, Monster::monster_talent_arr.last().namee,
                  Research::research_room_arr.last().namee, Research::research_monster_arr.last().namee,
                  Research::research_upgrade_arr.last().namee}),
      testing::Each("new"));
  EXPECT_TRUE(Room::area_stat_arr[Room_kind::ember_shrine].can_use);
  EXPECT_TRUE(Research::research_room_stat_arr[1].research_yn);
  // The monster keeps the name it got before the texts changed, which here is the text's own key.
  EXPECT_EQ(Monster::monster_arr[1].namee, "IDS_TEXT_MONSTER_NAME_1");
}

}  // namespace
}  // namespace tarnwick
