#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menu/data.hpp"
#include "menu/rapidjson.hpp"
#include "menu/saved_game.hpp"
#include "menu/slot_file.hpp"
#include "shell/main_state.hpp"
#include "support/late_game.hpp"
#include "support/saved_slots.hpp"
#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

// The day that slot `slot` holds, read from its file as it stands, without waiting for any save.
int day_in_file(int slot) {
  std::string json;
  if (unpack(file_bytes(slot_path(slot)), json) != Unpacked::whole) return 0;
  rapidjson::Document game;
  game.Parse(json.data(), json.size());
  return game.IsObject() && game.HasMember("game_day") ? game["game_day"].GetInt() : 0;
}

class Saves_in_flight : public Slot_folder {
 protected:
  Saves_in_flight() {
    start_late_game(3);  // long enough to save that the next step comes while it is in flight
    listened_ = Data::save_reported.listen(
        [this](int slot, bool saved, const std::string& /*why*/) { reports.emplace_back(slot, saved); });
  }

  std::vector<std::pair<int, bool>> reports;

 private:
  Subscription listened_;
};

// Each save holds the tick in which it was asked, the writes to a slot land in the order asked, and each
// outcome is reported once, in that order too.
TEST_F(Saves_in_flight, land_in_order_each_as_of_the_tick_that_asked_for_it) {
  Main::game_day = 1;
  Data::start_save(1);
  Main::game_day = 2;
  Data::start_save(1);
  Main::game_day = 3;
  Data::start_save(2);
  Main::game_day = 4;
  Data::finish_saves();
  Data::report_saves();
  EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{1, true}, {1, true}, {2, true}}));
  EXPECT_EQ(day_in_file(1), 2);
  EXPECT_EQ(day_in_file(2), 3);
}

// Loading reads no slot half written.
TEST_F(Saves_in_flight, are_finished_before_a_load_reads_the_slot) {
  Main::game_day = 77;
  Data::start_save(1);
  const Checked_game game = Data::check_slot(1);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->game_day, 77);
  EXPECT_EQ(reports, (std::vector<std::pair<int, bool>>{{1, true}}));
  EXPECT_EQ(Data::savedata_arr[1].status, Slot_status::saved);
}

class Saves_at_exit : public Screen_test {};

// Leaving the game for good waits for the save in flight.
TEST_F(Saves_at_exit, are_finished_before_the_game_ends) {
  // A dungeon large enough that its save takes a while.
  launch_game({},
              {.setting_dungeon_width = 100, .setting_dungeon_height = 100, .setting_newbie_hint_yn = false});
  Main::game_day = 77;
  Data::start_save(1);
  quit();
  EXPECT_EQ(day_in_file(1), 77);
}

}  // namespace
}  // namespace tarnwick
