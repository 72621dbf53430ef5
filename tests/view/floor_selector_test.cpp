#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

class Floor_selector_test : public Screen_test,
                            public testing::WithParamInterface<std::tuple<Platform, Size>> {};

TEST_P(Floor_selector_test, KeepsItsArrowsOnTheScreen) {
  const auto [platform, screen] = GetParam();
  launch_game({.platform = platform, .screen = screen});

  for (const char* arrow : {"arrow_up.jpg", "arrow_down.jpg"}) {
    const Rect area = area_of(arrow);
    EXPECT_GE(area.y, 0) << arrow;
    EXPECT_LE(area.bottom(), screen.height) << arrow;
  }
  EXPECT_TRUE(shows("floor_001"));
}

INSTANTIATE_TEST_SUITE_P(Screens, Floor_selector_test,
                         testing::Values(std::tuple{Platform::desktop, Size{800, 450}},
                                         std::tuple{Platform::desktop, Size{800, 600}},
                                         std::tuple{Platform::desktop, Size{1280, 768}},
                                         std::tuple{Platform::android, Size{800, 450}}));

}  // namespace
}  // namespace tarnwick
