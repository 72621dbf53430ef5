#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

#include "shell/main_state.hpp"
#include "support/screen_test.hpp"
#include "title/goal_picker.hpp"

namespace tarnwick {
namespace {

using testing::IsEmpty;

// Every choice of the new-game wizard keeps its words whole and on its parchment, in each language, on the
// narrowest screen and on the one that the layout was drawn for.
class Wizard_texts : public Screen_test, public testing::WithParamInterface<Language_and_size> {
 protected:
  void start() {
    const auto [locale, screen] = GetParam();
    launch({.screen = screen, .locale = locale});
  }

  void check(const std::string& where) {
    SCOPED_TRACE(where);
    EXPECT_THAT(spoilt_texts(), IsEmpty());
    EXPECT_THAT(texts_off_their_boards(), IsEmpty());
  }

  // Steps through every value of a step-1 control, from its least to its most.
  void each_value(const std::string& control, int values) {
    for (int step = 1; step < values; ++step) click("adj_minu_" + control);
    for (int value = 1; value <= values; ++value) {
      check(fmt::format("{} {}", control, value));
      if (value < values) click("adj_add_" + control);
    }
  }

  // Drags the list up until the entry shows, and clicks it.
  void choose(const std::string& list, int number) {
    const std::string entry = fmt::format("{}_{:02}", list, number);
    const Point top = area_of(list + "_01").centre();
    for (int drags = 0; drags < 10 && !shows(entry); ++drags) {
      game().drag(top + Point{0, 120}, top);
      tick();
    }
    click(entry);
  }
};

TEST_P(Wizard_texts, EveryChoiceKeepsItsWordsOnItsBoard) {
  start();
  check("title");
  click("btn_1");
  each_value("adv_force", 6);
  each_value("adv_level", 6);
  click("btn_ok.png");
  check("terrain, with the tutorial");
  click("btn_newbie.jpg");
  check("terrain, without it");
  click("btn_ok.png");
  check("goals");

  // Each goal in turn in the first slot, with the longest amount; the others are cleared, so that no goal
  // is taken.
  for (int slot = 2; slot <= goal_slot_count; ++slot) click(fmt::format("clear_{}", slot));
  const int largest = Open_setting_3_goal::amount_arr.count();
  for (int goal = 1; goal <= static_cast<int>(Goal::room_build); ++goal) {
    click("clear_1");
    click("setup_1");
    check("goal picker");
    choose("goal", goal);
    choose("num", largest);
    check(fmt::format("goal picker, goal {} chosen", goal));
    click("btn_ok.png");
    check(fmt::format("goals, goal {}", goal));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Wizard_texts, testing::ValuesIn(languages_and_sizes()),
                         language_and_size_name);

}  // namespace
}  // namespace tarnwick
