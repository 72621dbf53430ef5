/*
 * Finds the field that the strip gives to the tip on show, then lays out every tip in a field of
 * that size, so that none has to be waited for on the screen.
 */
#include <algorithm>

#include "platform/text_field.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

class Information_strip_test : public Screen_test, public testing::WithParamInterface<const char*> {};

TEST_P(Information_strip_test, EveryTipFitsTheFieldThatTheStripGivesIt) {
  launch_game({.locale = GetParam()});
  Lang::Texts tips = Lang::text_notice_arr;
  tips.push(Lang::text_notice_wheel_size);
  tips.push(Lang::text_notice_hint_cancel);
  // Keeps the loop below from passing on a short list; adding a tip means raising this number.
  ASSERT_EQ(tips.count(), 41);

  const Rect board = area_of("add_info_board.jpg");
  const std::vector<Shown> shown = game().tree();
  // find gives a position counted from 1, so above 0 means that the text is a tip. one.text is
  // tested first, since not everything shown has a text.
  const auto tip = std::ranges::find_if(shown, [&](const Shown& one) {
    return one.text && tips.find([&](const std::string& text) { return text == *one.text; }) > 0;
  });
  ASSERT_NE(tip, shown.end());
  // The margins are 10 at the left and right, 5 at the top and 15 at the bottom.
  const Rect expected{board.x + 10, board.y + 5, board.width - 20, board.height - 20};
  EXPECT_EQ(tip->area, expected);

  const Text_box field{.width = expected.width, .height = expected.height, .overflow = Overflow::wrap};
  for (int one = 1; one <= tips.count(); ++one) {
    const Text_field text(tips[one], Text::textfo18_bla, field);
    EXPECT_FALSE(text.clipped() || leaves_a_line_alone(text.layout())) << one << ": " << tips[one];
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Information_strip_test, testing::Values("en", "zh-TW", "zh-CN"));

}  // namespace
}  // namespace tarnwick
