/*
 * Plays whole games and checks that their records stay consistent. In the random games a player
 * acts by chance while a second map of walking figures is kept from events alone, and after play
 * has moved on, that map is compared with the real records; a missing or wrong event shows up as a
 * difference. The late game starts from a large fixed state, whose size is checked first because
 * it would otherwise prove little about a full dungeon.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "build/work_orders.hpp"
#include "catalogue/doggy.hpp"
#include "catalogue/facility.hpp"
#include "simulation/simulation.hpp"
#include "support/books.hpp"
#include "support/late_game.hpp"
#include "support/new_game.hpp"
#include "support/random_play.hpp"
#include "support/staging.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

// Plays at random, and keeps a map of the shown floor's figures up to date from the events alone.
class Watched_play : public Random_play {
 public:
  // Events tell only of changes, so the map has to start from the records as they stand.
  Watched_play() { redraw(); }

  // Only notes that the map is out of date. The redrawing waits until the next check, so several
  // requests cost one redraw.
  void refresh_map() override { stale_ = true; }
  void adventurer_appeared(const db_adventurer& adv) override { adventurers_[adv.idd] = figure_of(adv); }
  void adventurer_moved(const db_adventurer& adv) override { move(adventurers_, adv); }
  void adventurer_disappeared(int idd) override { adventurers_.erase(idd); }
  void worker_appeared(const db_work_devil& worker) override { workers_[worker.idd] = figure_of(worker); }
  void worker_moved(const db_work_devil& worker) override { move(workers_, worker); }
  void worker_disappeared(int idd) override { workers_.erase(idd); }

 private:
  using Figure = std::pair<Place, int>;
  using Figures = std::map<int, Figure>;

  static Figure figure_of(const auto& walker) { return {place_of(walker), walker.dist}; }

  static void move(Figures& figures, const auto& walker) {
    // Moves of walkers that are not on the map are ignored; operator[] alone would add them as new
    // figures.
    if (figures.contains(walker.idd)) figures[walker.idd] = figure_of(walker);
  }

  static Figures figures_of(const auto& roster) {
    Figures figures;
    for (const auto& walker : roster) {
      // Only the shown floor has figures, so the records of other floors must not count as missing
      // from the map.
      if (walker.at_floor == Dungeon::now_floor) figures[walker.idd] = figure_of(walker);
    }
    return figures;
  }

  void redraw() {
    adventurers_ = figures_of(Adv::adv_arr);
    workers_ = figures_of(Work_devil::work_devil_arr);
  }

  testing::AssertionResult all_is_well() override {
    // Clears the mark and redraws in one step. After a redraw the comparison holds by
    // construction, so the events are really tested between two refreshes.
    if (std::exchange(stale_, false)) redraw();
    if (adventurers_ == figures_of(Adv::adv_arr) && workers_ == figures_of(Work_devil::work_devil_arr)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the figures have strayed from their records";
  }

  Figures adventurers_;
  Figures workers_;
  bool stale_ = false;
};

// How long each game lasts. A long run sets TARNWICK_GAME_DAYS.
int days_to_play() {
  const char* asked = std::getenv("TARNWICK_GAME_DAYS");
  // atoi gives 0 for text that is not a number, and the lower bound turns that into one day.
  // Without the variable it is 12.
  return asked != nullptr ? std::max(1, std::atoi(asked)) : 12;
}

class Random_games : public testing::TestWithParam<int> {};

TEST_P(Random_games, keep_their_books_and_their_figures) {
  const int seed = GetParam();
  // The seed also picks the setting: seed 5 gives width 6 + 2 = 8, force 1 + 2 = 3 and, below, 5 %
  // 4 = 1 extra worker.
  start_new_game({.setting_dungeon_width = 6 + seed % 3, .setting_adv_force = 1 + seed % 3}, seed);
  Work_devil::build_time = 2;  // for many more rooms in a day
  for (int worker = 0; worker < seed % 4; ++worker) Work_devil::add_worker();

  EXPECT_TRUE(Watched_play().play(days_to_play()));

  // Guards against an idle game, whose books would balance without having been put to the test.
  EXPECT_GT(Main::room_build_num, 50);
  EXPECT_GT(Main::adv_kills + Main::adv_escape, 50);
}

// The end of the range is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, Random_games, testing::Range(1, 7));

TEST(Late_game, is_as_large_as_it_claims_and_its_orders_stay_out_of_reach) {
  start_late_game();
  int records = Doggy::doggy_arr.count() + Doggy::doggy_2_arr.count();
  for (int kind = 1; kind <= facility_kind_count; ++kind) {
    records += facility_type(Facility_kind{kind}).records.count();
  }
  EXPECT_EQ(records, 2000);
  EXPECT_EQ(Dungeon::max_floor, 10);
  EXPECT_EQ(Monster::monster_arr.count(), 999);
  EXPECT_EQ(Adv::adv_arr.count(), 500);
  EXPECT_EQ(Work_devil::work_devil_arr.count(), 11);
  EXPECT_EQ(Build_click::work_order_arr.count(), 50);

  Simulation simulation;
  for (int tick = 0; tick < 500; ++tick) simulation.pass();

  EXPECT_TRUE(books_balance());
  // find gives 0 when nothing matches, so no worker has taken up any of the 50 orders.
  EXPECT_EQ(Build_click::work_order_arr.find([](const auto& order) { return order.work_yn; }), 0);
}

}  // namespace
}  // namespace tarnwick
