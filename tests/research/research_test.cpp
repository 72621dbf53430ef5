#include "research/research.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "catalogue/facility.hpp"
#include "support/fresh_game.hpp"
#include "world/adv.hpp"
#include "world/monster.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Researching = Fresh_game;

std::vector<int> on_offer(Research_sort sort) {
  std::vector<int> numbers;
  for (const Research_item& item : Research::offered(sort)) numbers.push_back(item.no);
  return numbers;
}

// Returns the points spent.
int research_everything(Research_sort sort) {
  constexpr int plenty = 1'000'000;
  Main::set_r_value(Resource::research_point, plenty);
  for (bool progress = true; progress;) {
    progress = false;
    for (int no : on_offer(sort)) progress |= Research::research(sort, no) == Research_result::done;
  }
  EXPECT_THAT(on_offer(sort), ElementsAre());
  return plenty - Main::get_r_value(Resource::research_point);
}

TEST_F(Researching, OffersComeCheapestFirst) {
  // Every kind that the player makes and does not start with, by the star that sets its cost, then by number.
  std::vector<int> kinds;
  for (const db_monster& kind : Monster::monster_base_arr) {
    if (kind.syn_class == 1 && std::ranges::count(Monster::starting_kinds, kind.sortt) == 0)
      kinds.push_back(kind.sortt);
  }
  std::ranges::stable_sort(kinds, {}, [](int kind) { return Monster::monster_base_arr[kind].star; });
  ASSERT_GT(kinds.size(), 2U);
  EXPECT_THAT(on_offer(Research_sort::monster), ElementsAreArray(kinds));
  EXPECT_THAT(on_offer(Research_sort::room), ElementsAre(1, 2, 3, 4, 5, 6, 26, 29, 49));
  Research::research(Research_sort::room, 1);
  Research::research(Research_sort::room, 6);
  EXPECT_THAT(on_offer(Research_sort::room), ElementsAre(2, 3, 4, 5, 26, 29, 49, 7, 13, 8));
}

TEST_F(Researching, IsRefusedForPointsBeforePrerequisites) {
  Main::set_r_value(Resource::research_point, 10);
  EXPECT_EQ(Research::research(Research_sort::room, 8), Research_result::not_offered);
  EXPECT_EQ(Research::research(Research_sort::room, 1), Research_result::done);
  EXPECT_EQ(Research::research(Research_sort::room, 1), Research_result::not_offered);
  EXPECT_EQ(Research::research(Research_sort::room, 8), Research_result::need_research_point);

  Main::set_r_value(Resource::research_point, 40);
  EXPECT_EQ(Research::research(Research_sort::room, 8), Research_result::demand_unmet);
  EXPECT_EQ(Main::get_r_value(Resource::research_point), 40);
}

bool offered_room(int no) {
  return Research::is_offered(Research_sort::room, no);
}

// Black magic is offered by advanced magic alone, though its two prerequisites come sooner; blessing is
// offered by no research, and comes with its prerequisites.
TEST_F(Researching, WaitsForTheRowThatOffersItUnlessNoneEverWill) {
  Main::set_r_value(Resource::research_point, 1000);
  for (int no : {6, 4, 7, 11, 13})
    ASSERT_EQ(Research::research(Research_sort::room, no), Research_result::done);
  EXPECT_FALSE(offered_room(15));
  EXPECT_FALSE(offered_room(17));

  Research::research(Research_sort::room, 14);
  EXPECT_TRUE(offered_room(15));
  Research::research(Research_sort::room, 3);
  EXPECT_TRUE(offered_room(17));
}

TEST_F(Researching, CanUnlockEveryRoomThatHasATab) {
  EXPECT_EQ(research_everything(Research_sort::room), 2860);
  for (const db_room& room : Room::area_arr)
    EXPECT_EQ(Room::area_stat_arr[room.no].can_use, room.sortt != 0) << room.namee;
}

TEST_F(Researching, CanUnlockEveryMonsterThatIsNotJoinedFromOthers) {
  int price = 0;  // 15 points a star, squared
  for (int kind : on_offer(Research_sort::monster))
    price += 15 * Monster::monster_base_arr[kind].star * Monster::monster_base_arr[kind].star;
  EXPECT_EQ(research_everything(Research_sort::monster), price);
  for (const db_monster& kind : Monster::monster_base_arr) {
    EXPECT_EQ(Monster::monster_base_stat_arr[kind.sortt].can_use, kind.syn_class == 1) << kind.namee;
  }
}

TEST_F(Researching, UpgradesStopAtTheirHighestLevels) {
  research_everything(Research_sort::upgrade);
  EXPECT_EQ(Work_devil::work_devil_arr.count(), 11);
  EXPECT_EQ(Main::now_ad_reputation, 1000);
  EXPECT_EQ(Monster::lv_limit, 100);
  EXPECT_EQ(Work_devil::build_time, 10);
  EXPECT_EQ(Monster::monster_revival_time, 2304);
  EXPECT_EQ(Adv::adv_resource_multi, 100);
  EXPECT_EQ(Dungeon::limit_floor, 100);
  EXPECT_EQ(Trap::trap_limit_lv, 20);
  EXPECT_EQ(Trap::flame_trap_limit_lv, 20);
}

TEST_F(Researching, WithoutACoreANewWorkerJoinsTheLastOne) {
  move_to(Work_devil::work_devil_arr[1], {2, 4, 2});
  Dungeon::set_core_place({});
  Research::research(Research_sort::upgrade, static_cast<int>(Upgrade::workers));
  EXPECT_EQ(place_of(Work_devil::work_devil_arr[2]), (Place{2, 4, 2}));
  EXPECT_EQ(heard.map_refreshes, 1);
}

}  // namespace
}  // namespace tarnwick
