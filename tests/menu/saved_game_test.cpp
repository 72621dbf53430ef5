/*
 * Takes games through save slots and back: most tests stage or play a game, save it, load it and
 * compare either the whole state as JSON or the few fields at stake. `save_and_check` and `load`
 * split that trip at the checked game, so a test can change or replace the running game in
 * between. The running game is static state shared by all the helpers, so whatever a test compares
 * must be captured before `load` overwrites it. Other tests cover the labels, the stored language,
 * failed saves and a slot file kept with the tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "app/reset.hpp"
#include "menu/data.hpp"
#include "menu/rapidjson.hpp"
#include "menu/slot_file.hpp"
#include "platform/storage.hpp"
#include "support/books.hpp"
#include "support/late_game.hpp"
#include "support/new_game.hpp"
#include "support/random_play.hpp"
#include "support/saved_slots.hpp"
#include "support/scratch_folder.hpp"
#include "support/staging.hpp"
#include "world/adv.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

class Saved_games : public Slot_folder {};

// A failed save is recorded by EXPECT, as ASSERT cannot be used in a function that returns a
// value; the slot is then checked all the same.
Checked_game save_and_check(int slot) {
  EXPECT_TRUE(Data::Save_game(slot));
  return Data::check_slot(slot);
}

// The state of the running game, with each adventurer numbered by its place in the roster, as a load
// numbers them.
std::string renumbered_state() {
  rapidjson::Document state = state_document();
  std::map<int, int> index_of;
  rapidjson::Value& roster = state["adv_arr"];
  // Entry 0 is passed over, as the lists count from 1. Adventurers 5, 9 and 12 become 1, 2 and 3,
  // and a floor that lists 9, 5 will then list 2, 1.
  for (rapidjson::SizeType index = 1; index < roster.Size(); ++index) {
    index_of[roster[index]["idd"].GetInt()] = static_cast<int>(index);
    roster[index]["idd"].SetInt(static_cast<int>(index));
  }
  for (rapidjson::Value& people : state["floor_people_no_arr"].GetArray()) {
    for (rapidjson::SizeType entry = 1; entry < people.Size(); ++entry) {
      // `at` throws for a number that the roster lacks, where `[]` would quietly put 0 in its
      // place.
      people[entry].SetInt(index_of.at(people[entry].GetInt()));
    }
  }
  return to_json(state);
}

void load(const Checked_game& game) {
  init_vars_2();
  Data::Load_game(game);
}

TEST_F(Saved_games, a_busy_game_comes_back_as_it_was_and_plays_on_with_its_books_balanced) {
  start_new_game({.setting_dungeon_width = 7, .setting_adv_force = 2}, 7);
  ASSERT_TRUE(Random_play().play(3));
  ASSERT_GT(Adv::adv_arr.count(), 0);
  const Checked_game game = save_and_check(2);
  ASSERT_TRUE(game);
  const std::string before = renumbered_state();  // under its new label

  start_new_game();  // something else in play meanwhile
  load(game);

  // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole games.
  EXPECT_TRUE(Data::state_json() == before);
  EXPECT_EQ(Adv::adv_idd, Adv::adv_arr.count());
  EXPECT_TRUE(books_balance());
  EXPECT_TRUE(Random_play().play(2));
}

// Whatever the game saves, at any moment of play, passes the loader's checks.
class Checked_play : public Random_play {
  testing::AssertionResult all_is_well() override {
    // Checks passes 97, 194 and so on, since writing and reading the whole game at each pass would
    // be slow.
    if (++passes_ % 97 != 0) return testing::AssertionSuccess();
    std::string why;
    if (Data::read_game(Data::state_json(), &why)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the game would save as damaged: " << why;
  }
  int passes_ = 0;
};

TEST_F(Saved_games, every_moment_of_play_saves_as_a_sound_game) {
  start_new_game({.setting_dungeon_width = 6, .setting_adv_force = 3}, 11);
  Work_devil::build_time = 2;
  EXPECT_TRUE(Checked_play().play(5));
}

TEST_F(Saved_games, the_late_game_comes_back_whole) {
  start_late_game(3);
  const Checked_game game = save_and_check(1);
  ASSERT_TRUE(game);
  // Taken without renumbering, so the comparison holds only while the late game's adventurers
  // already bear their places in the roster as numbers.
  const std::string before = Data::state_json();
  load(game);
  EXPECT_TRUE(Data::state_json() == before);
  EXPECT_TRUE(books_balance());
}

TEST_F(Saved_games, a_save_labels_the_slot_and_the_game_with_the_dungeon_and_the_time) {
  start_new_game();
  Dungeon::dungeon_name = "";  // an empty name still labels a game
  ASSERT_TRUE(Data::Save_game(0));
  EXPECT_EQ(Data::save_name, "");
  // Year, month and day; six blanks; hours, minutes and seconds; no leading zeros.
  EXPECT_TRUE(testing::internal::RE::FullMatch(
      Data::save_time,
      testing::internal::RE(R"([1-9][0-9]*\.[1-9][0-9]?\.[1-9][0-9]?      [0-9]+:[0-9]+:[0-9]+)")));
  // Refuses a zero followed by another digit after a dot or colon: 9:05:3 fails, while 9:0:3
  // passes.
  EXPECT_FALSE(testing::internal::RE::PartialMatch(Data::save_time, testing::internal::RE(R"([.:]0[0-9])")));

  // Emptied so that the labels checked below must come from the slot files, not from what the save
  // left in memory.
  Data::savedata_arr = {};
  Data::init_vars();
  EXPECT_EQ(Data::savedata_arr[0].status, Slot_status::saved);
  EXPECT_EQ(Data::savedata_arr[0].save_name, "");
  EXPECT_EQ(Data::savedata_arr[0].save_time, Data::save_time);
  EXPECT_EQ(Data::savedata_arr[1].status, Slot_status::empty);
}

TEST_F(Saved_games, a_save_is_not_touched_by_later_play_and_the_second_save_replaces_the_first) {
  start_new_game();
  ASSERT_TRUE(Data::Save_game(3));
  const std::string first = Data::state_json();
  set_resources(1234);
  const Checked_game game = Data::check_slot(3);
  ASSERT_TRUE(game);
  load(game);
  EXPECT_TRUE(Data::state_json() == first);

  // The load brought the first save's resources back, so they are changed again to make the second
  // save differ.
  set_resources(1234);
  ASSERT_TRUE(Data::Save_game(3));
  load(Data::check_slot(3));
  EXPECT_EQ(Main::get_r_value(Resource::bone), 1234);
}

TEST_F(Saved_games, the_highest_scores_are_saved_but_never_loaded) {
  start_new_game();
  Main::highest_reputation = 77;
  const Checked_game game = save_and_check(1);
  // The file holds 77 and the running game 5, so a load that took the score from the file would
  // show.
  Main::highest_reputation = 5;
  load(game);
  EXPECT_EQ(Main::highest_reputation, 5);
  EXPECT_NE(Data::state_json().find(R"("highest_reputation":5)"), std::string::npos);
}

TEST_F(Saved_games, a_save_that_cannot_be_written_fails_and_keeps_the_old_label_and_file) {
  start_new_game();
  Dungeon::dungeon_name = "Old";
  ASSERT_TRUE(Data::Save_game(1));
  const Slot_label old_label = Data::savedata_arr[1];
  const std::string old_file = file_bytes(slot_path(1));

  Dungeon::dungeon_name = "New";
  {
    // Lives only as long as the failing save, and is gone before the old file is read back.
    const Full_disk full;
    EXPECT_FALSE(Data::Save_game(1));
  }
  EXPECT_EQ(Data::savedata_arr[1].save_name, old_label.save_name);
  EXPECT_EQ(Data::save_name, "Old");
  EXPECT_EQ(file_bytes(slot_path(1)), old_file);
}

TEST_F(Saved_games, a_game_that_its_loader_would_refuse_costs_the_save_and_never_the_slot) {
  start_new_game();
  Dungeon::dungeon_name = "Sound";
  ASSERT_TRUE(Data::Save_game(1));
  const std::string old_file = file_bytes(slot_path(1));

  Main::new_event_arr.push(0);  // a tutorial that no table has room for
  Dungeon::dungeon_name = "Broken";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Data::Save_game(1));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("tutorials"));
  EXPECT_EQ(file_bytes(slot_path(1)), old_file);
  EXPECT_EQ(Data::savedata_arr[1].save_name, "Sound");
  EXPECT_EQ(Data::save_name, "Sound");
  EXPECT_TRUE(Data::check_slot(1));
}

TEST_F(Saved_games, the_language_comes_from_the_first_slot_that_holds_a_game) {
  EXPECT_EQ(Data::stored_language(), std::nullopt);
  start_new_game();
  Lang::which_lang = Language::simplified_chinese;
  ASSERT_TRUE(Data::Save_game(3));
  Lang::which_lang = Language::traditional_chinese;
  ASSERT_TRUE(Data::Save_game(4));
  // The running game is now in the other language and slot 4 was saved last, so this answer can
  // only come from slot 3, the lowest in use.
  Data::init_vars();
  EXPECT_EQ(Data::stored_language(), Language::simplified_chinese);
}

TEST_F(Saved_games, adventurers_are_numbered_by_their_place_in_the_roster) {
  start_new_game();
  for (const int idd : {5, 9, 12}) {
    db_adventurer& adv = add_adventurer({1, 2, 2});
    // Sets the adventurer's number and its entry on floor 1 together; if they differed, the floor
    // would list somebody the roster does not have.
    Adv::floor_people_no_arr[1].last() = adv.idd = idd;
  }
  load(save_and_check(1));
  ASSERT_EQ(Adv::adv_arr.count(), 3);
  for (int index = 1; index <= 3; ++index) {
    EXPECT_EQ(Adv::adv_arr[index].idd, index);
    EXPECT_EQ(Adv::floor_people_no_arr[1][index], index);
  }
  // The counter follows the new numbers, so it is 3 and not 12.
  EXPECT_EQ(Adv::adv_idd, 3);
  EXPECT_TRUE(books_balance());
}

// A dawn auto-save of this release, kept as it was written: the slot format stays as it stands.
TEST_F(Saved_games, a_slot_written_by_this_release_loads_and_plays_on) {
  start_new_game();  // the catalogues, as a start-up builds them
  write_bytes(slot_path(3), file_bytes(TARNWICK_SOURCE_DIR "/tests/menu/slots/dawn_of_day_two.json.zst"));
  // The file was laid without `Save_game`, so the labels must be read again before the slot shows
  // as saved.
  Data::init_vars();
  EXPECT_EQ(Data::savedata_arr[3].status, Slot_status::saved);
  const Checked_game game = Data::check_slot(3);
  ASSERT_TRUE(game);
  load(game);
  // The day and the 24 adventurers below belong to the stored file, and change with it if it is
  // ever replaced.
  EXPECT_EQ(Main::game_day, 2);
  EXPECT_TRUE(Main::daytime_yn);
  EXPECT_EQ(Adv::adv_arr.count(), 24);
  EXPECT_TRUE(books_balance());
  EXPECT_TRUE(Random_play().play(2));
}

}  // namespace
}  // namespace tarnwick
