/*
 * Asks a launched game for release notes, tutorials and effect explanations, and checks what then
 * stands on the screen. Requests go in through boxes(), ticks bring the boxes up, and clicks take
 * the player through them. A second request fares differently by kind: notes get a board per
 * release, a tutorial waits its turn, and an explanation takes the place of the one before.
 */
#include <algorithm>

#include "catalogue/effect.hpp"
#include "platform/clock.hpp"
#include "shell/lang.hpp"
#include "support/screen_test.hpp"
#include "widgets/boxes.hpp"
#include "widgets/message_update.hpp"

namespace tarnwick {
namespace {

class Message_boxes_test : public Screen_test {
 protected:
  // Reads the box on top and closes it, until none is left.
  Strings read_all() {
    Strings first_lines;
    // The limit of 20 ends the loop even if a click fails to close its box.
    for (int i = 0; i < 20 && shows("btn_ok.png"); ++i) {
      const std::string text = texts().back();
      // Without a line break, find gives npos and the whole text is kept.
      first_lines.push_back(text.substr(0, text.find('\n')));
      click("btn_ok.png");
    }
    return first_lines;
  }
};

TEST_F(Message_boxes_test, ChangeNotesShowTheNewestReleaseFirst) {
  launch_game();
  const int since = releases_with_notes[2];
  boxes().Msg_update.show_notes_since(since);
  tick(3);  // the file is read
  Strings newest_first;
  for (const int release : releases_with_notes) {
    // Inserting at the front turns the order round: 3, 4, 5 would become 5, 4, 3.
    if (release > since) newest_first.insert(newest_first.begin(), notes_release(release) + ":");
  }
  // With fewer than two notes the order would prove nothing.
  ASSERT_GE(newest_first.size(), 2U);
  EXPECT_EQ(read_all(), newest_first);
}

TEST_F(Message_boxes_test, EachReleaseAskedForHasItsOwnBoardWhileTheNotesAreRead) {
  launch_game();
  constexpr int since = releases_with_notes[2];
  boxes().Msg_update.show_notes_since(since);
  run_tick();  // before the file is read
  const auto newer = std::ranges::count_if(releases_with_notes, [](int release) { return release > since; });
  ASSERT_GE(newer, 2);
  EXPECT_EQ(count("board_1.png"), newer);
  EXPECT_FALSE(shows("btn_ok.png"));
  EXPECT_TRUE(boxes().hold_the_game());
}

TEST_F(Message_boxes_test, ChangeNotesOfTheLatestReleaseAreNone) {
  launch_game();
  boxes().Msg_update.show_notes_since(releases_with_notes.back());
  tick(3);
  EXPECT_FALSE(shows("btn_ok.png"));
}

TEST_F(Message_boxes_test, ATutorialStartedDuringAnotherWaitsForIt) {
  launch_game({}, {});  // with the tutorials, the first of which is up
  ASSERT_TRUE(shows("tutorial"));
  boxes().Msg_many.stage_start(Tutorial::ranking_opened);
  EXPECT_EQ(count("tutorial"), 1);

  const int first_pages = Lang::text_new_arr[Tutorial::game_started].count();
  // One click per page, so the last one ends this tutorial and lets the waiting one up.
  for (int page = 0; page < first_pages; ++page) click("devilking.png");
  EXPECT_TRUE(shows_text(Lang::text_new_arr[Tutorial::ranking_opened][1]));
  EXPECT_EQ(read_tutorials(), Lang::text_new_arr[Tutorial::ranking_opened].count());
}

TEST_F(Message_boxes_test, ASecondExplanationReplacesTheFirst) {
  launch_game();
  boxes().Msg_effect.show_message(Effect::c_atk);
  tick();
  const Strings first = texts();
  boxes().Msg_effect.show_message(Effect::c_def);
  tick();
  // One button, gone after one click, shows that no earlier box lies beneath.
  EXPECT_EQ(count("btn_ok.png"), 1);
  EXPECT_NE(texts(), first);
  click("btn_ok.png");
  EXPECT_FALSE(shows("btn_ok.png"));
}

}  // namespace
}  // namespace tarnwick
