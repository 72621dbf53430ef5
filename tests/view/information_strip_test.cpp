#include "platform/text_field.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

class Information_strip_test : public Screen_test, public testing::WithParamInterface<const char*> {};

TEST_P(Information_strip_test, EveryTipFitsTheStrip) {
  launch({.locale = GetParam()});
  const Picture& board = Other_pic::add_info_board_pic;
  const Text_box field{
      .width = board.width() - 20, .height = board.height() - 10, .overflow = Overflow::wrap};

  Lang::Texts tips = Lang::text_notice_arr;
  tips.push(Lang::text_notice_wheel_size);
  tips.push(Lang::text_notice_hint_cancel);
  ASSERT_EQ(tips.count(), 41);
  for (int tip = 1; tip <= tips.count(); ++tip) {
    EXPECT_FALSE(Text_field(tips[tip], Text::textfo18_bla, field).clipped()) << tip << ": " << tips[tip];
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Information_strip_test, testing::Values("en", "zh-TW", "zh-CN"));

}  // namespace
}  // namespace tarnwick
