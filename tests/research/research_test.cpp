/*
 * Checks the research lists: what is offered and in which order, when a research is refused, what
 * it costs and what it unlocks. A test sets the stock of research points where the amount matters,
 * calls Research::research and then reads the results from static tables of the game. Since that
 * state is shared by every call, the order of researches inside a test is part of what it checks.
 * on_offer reduces the current offers to their numbers, and research_everything buys until nothing
 * more goes through.
 */
#include "research/research.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "catalogue/facility.hpp"
#include "support/fresh_game.hpp"
#include "world/adv.hpp"
#include "world/monster.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using Researching = Fresh_game;

std::vector<int> on_offer(Research_sort sort) {
  std::vector<int> numbers;
  for (const Research_item& item : Research::offered(sort)) numbers.push_back(item.no);
  return numbers;
}

// Returns the points spent.
int research_everything(Research_sort sort) {
  // Must exceed the price of a whole list, which is 4685 points for the upgrades. If the points
  // ran out, the loop would end with offers left over.
  constexpr int plenty = 1'000'000;
  Main::set_r_value(Resource::research_point, plenty);
  // One pass is not enough: a finished research can bring new offers, and an upgrade has further
  // levels to buy. A pass in which nothing was done ends the loop, so an offer whose demands are
  // never met cannot keep it running.
  for (bool progress = true; progress;) {
    progress = false;
    // on_offer returns a copy, so the offers may change while the loop runs. The |= does not
    // short-circuit, so each number is tried even after one has succeeded.
    for (int no : on_offer(sort)) progress |= Research::research(sort, no) == Research_result::done;
  }
  EXPECT_THAT(on_offer(sort), ElementsAre());
  return plenty - Main::get_r_value(Resource::research_point);
}

// The room researches that the game has shipped with. A row added later joins the lists of offers wherever
// its cost puts it, and adds its points to the total.
constexpr int first_room_researches = 54;

std::vector<int> first_rooms_on_offer() {
  std::vector<int> numbers = on_offer(Research_sort::room);
  std::erase_if(numbers, [](int no) { return no > first_room_researches; });
  return numbers;
}

// Pairs compare by cost first and by number only where the costs are equal, which is the order
// wanted of the offers.
bool cheapest_first(Research_sort sort) {
  return std::ranges::is_sorted(Research::offered(sort), {}, [](const Research_item& item) {
    return std::pair{item.cost, item.no};
  });
}

TEST_F(Researching, OffersComeCheapestFirst) {
  EXPECT_THAT(on_offer(Research_sort::monster),
              ElementsAre(4, 5, 7, 8, 10, 11, 22, 23, 25, 26, 13, 14, 16, 17));
  EXPECT_THAT(first_rooms_on_offer(), ElementsAre(1, 2, 3, 4, 5, 6, 26, 29, 49));
  Research::research(Research_sort::room, 1);
  Research::research(Research_sort::room, 6);
  // 1 and 6 have left the list, and 7, 13 and 8 have joined it. 7 stands behind 49 and 8 behind
  // 13, so each must cost more than the one before it: at equal cost the lower number would come
  // first.
  EXPECT_THAT(first_rooms_on_offer(), ElementsAre(2, 3, 4, 5, 26, 29, 49, 7, 13, 8));
  EXPECT_TRUE(cheapest_first(Research_sort::room)) << "and by number where costs are equal";
}

TEST_F(Researching, IsRefusedForPointsBeforePrerequisites) {
  // Ten points pay for room 1, but what is left does not pay for room 8. Room 8 is not even
  // offered until room 1 is done, and room 1 leaves the offers once it is bought.
  Main::set_r_value(Resource::research_point, 10);
  EXPECT_EQ(Research::research(Research_sort::room, 8), Research_result::not_offered);
  EXPECT_EQ(Research::research(Research_sort::room, 1), Research_result::done);
  EXPECT_EQ(Research::research(Research_sort::room, 1), Research_result::not_offered);
  EXPECT_EQ(Research::research(Research_sort::room, 8), Research_result::need_research_point);

  // Now the price is covered, so the refusal that comes next in order shows: the missing
  // prerequisite. A refusal takes no points, hence the unchanged 40.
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
  // The order matters, since each number has to be on offer by the time it is asked for. A failure
  // stops the test here, because the checks below mean nothing without all five.
  for (int no : {6, 4, 7, 11, 13})
    ASSERT_EQ(Research::research(Research_sort::room, no), Research_result::done);
  EXPECT_FALSE(offered_room(15));
  EXPECT_FALSE(offered_room(17));

  Research::research(Research_sort::room, 14);
  EXPECT_TRUE(offered_room(15));
  // Research 3 completes the prerequisites of 17, which then appears although no row names it.
  Research::research(Research_sort::room, 3);
  EXPECT_TRUE(offered_room(17));
}

TEST_F(Researching, CanUnlockEveryRoomThatHasATab) {
  int first_points = 0;
  int all_points = 0;
  // Both totals come from the table itself, so a new row changes all_points, while the shipped
  // rows must still add up to 2860.
  for (const db_research_room& row : Research::research_room_arr) {
    all_points += row.research_point;
    if (row.no <= first_room_researches) first_points += row.research_point;
  }
  EXPECT_EQ(first_points, 2860) << "the rows that the game has shipped with";
  EXPECT_EQ(research_everything(Research_sort::room), all_points) << "each research is paid for once";
  for (const db_research_room& row : Research::research_room_arr) {
    EXPECT_TRUE(Research::research_room_stat_arr[row.no].research_yn)
        << row.namee
        << ": offered by no research that is ever done, or waiting for a prerequisite that is not";
  }
  // Checked in both directions: a room with a tab must have become usable, and one whose sortt is
  // 0 must have stayed unusable.
  for (const db_room& room : Room::area_arr)
    EXPECT_EQ(Room::area_stat_arr[room.no].can_use, room.sortt != 0) << room.namee;
}

// 15, 60, 135, 240 and 375 points for one to five stars, whether the kind is ever offered or not.
TEST_F(Researching, PricesEachMonsterKindByItsStars) {
  std::vector<int> prices;
  for (const db_research_monster& row : Research::research_monster_arr) prices.push_back(row.research_point);
  // The price is 15 times the square of the stars: three stars cost 15 x 9 = 135, five cost 15 x
  // 25 = 375.
  EXPECT_THAT(prices, ElementsAre(15, 15, 60, 15, 15, 60, 60, 60, 135, 60, 60, 135, 135, 135, 240, 135, 135,
                                  240, 135, 240, 375, 60, 60, 135, 60, 60, 135, 240));
}

TEST_F(Researching, CanUnlockEveryMonsterThatIsNotJoinedFromOthers) {
  // The fourteen kinds on offer cost 30 + 480 + 540 = 1050 points. Kinds 1 and 2 are usable below
  // without having been bought, which makes sixteen.
  EXPECT_EQ(research_everything(Research_sort::monster), 2 * 15 + 8 * 60 + 4 * 135);
  std::vector<int> usable;
  for (const db_monster& kind : Monster::monster_base_arr) {
    if (Monster::monster_base_stat_arr[kind.sortt].can_use) usable.push_back(kind.sortt);
  }
  EXPECT_THAT(usable, ElementsAre(1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 22, 23, 25, 26));
}

TEST_F(Researching, UpgradesStopAtTheirHighestLevels) {
  // Every level of an upgrade costs the same: 10 x 10, 10 x 100, 20 x 18, 20 x 30, 20 x 30, 10 x 50, 15 x 95,
  // 5 x 10 and 5 x 10.
  EXPECT_EQ(research_everything(Research_sort::upgrade), 4685);
  // One worker at the start and one more for each of ten levels.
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
  // An empty place stands for having no core. The new worker then has to appear where the last one
  // stands, which is why worker 1 was moved to a place of its own first.
  Dungeon::set_core_place({});
  Research::research(Research_sort::upgrade, static_cast<int>(Upgrade::workers));
  EXPECT_EQ(place_of(Work_devil::work_devil_arr[2]), (Place{2, 4, 2}));
  EXPECT_EQ(heard.map_refreshes, 1);
}

}  // namespace
}  // namespace tarnwick
