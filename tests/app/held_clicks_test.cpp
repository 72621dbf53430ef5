#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>

#include "build/work_orders.hpp"
#include "catalogue/doggy.hpp"
#include "shell/main_state.hpp"
#include "support/screen_test.hpp"
#include "support/title_clicks.hpp"

namespace tarnwick {
namespace {

// A hand holds the button down for a tick or more, while the game runs on and the king's box is taken
// away. The first such click after the king steps aside must do what it is for.
class Held_clicks : public Screen_test, public testing::WithParamInterface<Size> {
 protected:
  static constexpr int held = 3;  // ticks, about an eighth of a second

  void hold(Point point) {
    game().slow_click(point, held);
    tick();
  }
  void hold(const std::string& target) { hold(area_of(target).centre()); }

  void read_by_hand() {
    while (shows("tutorial")) hold("devilking.png");
  }

  Point rightmost(const std::string& name) {
    std::optional<Rect> found;
    for (const Shown& shown : game().tree()) {
      if (shown.name == name && (!found || shown.area.x > found->x)) found = shown.area;
    }
    EXPECT_TRUE(found) << name;
    return found ? found->centre() : Point{};
  }
};

TEST_P(Held_clicks, EachFirstClickAfterTheKingCounts) {
  launch({.screen = GetParam()});
  click_into_new_game(game(), {});
  read_by_hand();
  hold("btn_build.jpg");
  read_by_hand();
  hold("room_003");
  hold("btn_ok.png");
  EXPECT_EQ(Build_click::build_room_no, Room_kind::monster_room) << "the card's tick";
  read_by_hand();
  hold("btn_return.jpg");
  read_by_hand();

  for (int tutorial = 1; tutorial <= 18; ++tutorial) Main::new_event_arr[tutorial] = 1;
  const Rect kennel = area_of("area_1_3");
  hold(Point{kennel.x + 15, kennel.bottom() - 15});  // away from a dog or an adventurer at its centre
  read_by_hand();
  hold("doggy.png");
  EXPECT_TRUE(shows("dog_p1")) << "the dog row";
  read_by_hand();
  const int attack = Doggy::doggy_arr[1].atk;
  hold(rightmost("dog_p1"));
  EXPECT_EQ(Doggy::doggy_arr[1].atk, attack + 5) << "dog 1's double arrow";
}

INSTANTIATE_TEST_SUITE_P(Screens, Held_clicks, testing::Values(Size{1280, 768}, Size{800, 450}),
                         [](const testing::TestParamInfo<Size>& param) {
                           return fmt::format("{}x{}", param.param.width, param.param.height);
                         });

}  // namespace
}  // namespace tarnwick
