#pragma once

#include "simulation/simulation.hpp"
#include "support/books.hpp"
#include "support/fresh_game.hpp"
#include "support/staging.hpp"

namespace tarnwick {

// A new game on plain soil that nobody enters unless a test lets them, with its second floor shown.
// Whatever the test does, the books must balance at its end.
class Running_game : public Fresh_game {
 protected:
  static constexpr int purse = 100'000;  // of each resource

  // Open floor on the shown floor, with more on each side of it.
  static constexpr Place hall{2, 4, 2};

  Running_game() {
    start_new_game({.setting_dungeon_width = 8,
                    .setting_dungeon_height = 8,
                    .setting_newbie_hint_yn = false,
                    .setting_terrain_1 = 100,
                    .setting_terrain_2 = 0,
                    .setting_terrain_3 = 0,
                    .setting_terrain_4 = 0});
    set_resources(purse);
    Main::limit_adv = 0;
  }

  void TearDown() override { EXPECT_TRUE(books_balance()); }

  void run(int passes) {
    for (int pass = 0; pass < passes; ++pass) simulation_.pass();
  }

  // Returns how many passes it took. It gives up before the first dusk can bring a day event.
  int run_until(auto done) {
    int passes = 0;
    for (; !done() && passes < Main::game_timer_day / 2 - 1; ++passes) run(1);
    EXPECT_TRUE(done());
    return passes;
  }

  // What has been gained, or spent, of a resource.
  static int gained(Resource resource) { return Main::get_r_value(resource) - purse; }

  // An adventurer who reaches the centre of `place` in the next pass.
  static db_adventurer& arriving_at(Place place, int hp = 100, int atk = 10, int def = 10) {
    db_adventurer& adv = add_adventurer(place);
    adv.hp = adv.max_hp = hp;
    adv.atk = atk;
    adv.def = def;
    adv.sati_point = 100;
    adv.now_dir = Direction::down;
    adv.dist = 1;
    adv.dir_back_yn = true;
    return adv;
  }

 private:
  Simulation simulation_;
};

}  // namespace tarnwick
