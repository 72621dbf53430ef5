/*
 * Lays out each tutorial page in a text field of the band's size, without opening a tutorial on
 * the screen, and fails where the words are clipped or a line is left alone.
 */
#include "platform/text_field.hpp"
#include "shell/lang.hpp"
#include "shell/text.hpp"
#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

class Tutorial_pages_test : public Screen_test, public testing::WithParamInterface<const char*> {};

// The band along the bottom of the narrowest screen, beside the king's portrait.
TEST_P(Tutorial_pages_test, EveryPageFitsTheBandOfTheNarrowestScreen) {
  // The launch comes first, since its locale decides which language the texts below are in.
  launch({.screen = {800, 450}, .locale = GetParam()});
  const Text_box band{.width = 800 - 200, .height = 110, .overflow = Overflow::wrap};

  int pages = 0;
  for (int tutorial = 1; tutorial <= Lang::text_new_arr.count(); ++tutorial) {
    const Lang::Texts& texts = Lang::text_new_arr[tutorial];
    for (int page = 1; page <= texts.count(); ++page, ++pages) {
      const Text_field field(texts[page], Text::textfo24_whi, band);
      EXPECT_FALSE(field.clipped() || leaves_a_line_alone(field.layout()))
          << "tutorial " << tutorial << ", page " << page << ": " << texts[page];
    }
  }
  // A fixed total keeps the test from passing when the loops find few pages or none.
  EXPECT_EQ(pages, 99);
}

INSTANTIATE_TEST_SUITE_P(Languages, Tutorial_pages_test, testing::Values("en", "zh-TW", "zh-CN"));

}  // namespace
}  // namespace tarnwick
