#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "support/screen_test.hpp"
#include "support/title_clicks.hpp"
#include "widgets/message_many.hpp"

namespace tarnwick {
namespace {

using Strings = std::vector<std::string>;

// What each arrow of a tutorial's page points at, from the left: a display name or picture, the start of a
// name if it ends in '*', the row of an area panel that holds a picture, or the roster's line of food.
const std::map<std::pair<Tutorial, int>, Strings>& arrow_targets() {
  using enum Tutorial;
  static const std::map<std::pair<Tutorial, int>, Strings> targets{
      {{game_started, 1}, {"btn_build.jpg"}},
      {{game_started, 2}, {"btn_build.jpg"}},
      {{build_menu_opened, 1}, {"btn_build_cancel.png", "btn_readme.png", "btn_setup.png"}},
      {{build_menu_opened, 2}, {"btn_build_cancel.png", "btn_readme.png", "btn_setup.png"}},
      {{build_menu_opened, 3}, {"btn_build_cancel.png", "btn_readme.png", "btn_setup.png"}},
      {{build_menu_opened, 4}, {"btn_build_cancel.png", "btn_readme.png", "btn_setup.png"}},
      {{order_placed, 4}, {"btn_return.jpg"}},
      {{throne_opened, 2}, {"order_1"}},
      {{roster_opened, 3}, {"btn_creature_create.jpg"}},
      {{roster_opened_to_place, 1}, {"creature_001", "food line"}},
      {{roster_opened_to_place, 2}, {"creature_001", "food line"}},
      {{roster_opened_to_place, 3}, {"creature_001", "food line"}},
      {{roster_opened_to_place, 4}, {"creature_001", "food line"}},
      {{roster_opened_to_place, 5}, {"creature_001", "food line"}},
      {{roster_opened_to_place, 6}, {"creature_001", "food line"}},
      {{monster_card_opened, 3}, {"delete"}},
      {{throne_opened_again, 1}, {"dir_1"}},
      {{throne_opened_again, 2}, {"dir_1"}},
      {{throne_opened_again, 3}, {"dir_1"}},
      {{throne_opened_again, 4}, {"dir_1"}},
      {{throne_opened_again, 5}, {"eq_under.png"}},
      {{throne_opened_again, 6}, {"eq_under.png"}},
      {{item_list_opened_to_place, 1}, {"equip_001"}},
      {{item_list_opened_to_place, 2}, {"equip_001"}},
      {{item_list_opened_to_place, 3}, {"equip_001"}},
      {{item_card_opened, 2}, {"adv_effect*"}},
      {{item_card_opened, 3}, {"adv_effect*"}},
      {{trap_opened, 1}, {"trap_1_d"}},
      {{trap_opened, 2}, {"trap_1_d"}},
      {{kennel_opened, 1}, {"row of doggy.png"}},
      {{kennel_opened, 2}, {"row of doggy.png"}},
      {{kennel_opened, 3}, {"row of doggy.png"}},
      {{kennel_opened, 4}, {"row of doggy.png"}},
      {{kennel_opened, 5}, {"row of doggy.png"}},
      {{kennel_opened, 6}, {"row of doggy.png"}},
      {{map_after_kennel, 2}, {"btn_research.jpg"}},
      {{map_after_kennel, 3}, {"btn_research.jpg"}},
      {{map_after_kennel, 4}, {"speed_board.jpg"}},
      {{map_after_kennel, 5}, {"speed_board.jpg"}},
      {{map_after_kennel, 6}, {"floor_001"}},
  };
  return targets;
}

bool matches(const Shown& shown, const std::string& target) {
  if (target.ends_with('*')) return shown.name.starts_with(target.substr(0, target.size() - 1));
  return shown.name == target || shown.picture == target;
}

// The leftmost of those that go by that name (the lowering arrow of a trap, say).
std::optional<Rect> control_area(const std::vector<Shown>& all, const std::string& target) {
  const std::string row_of = "row of ";
  if (target.starts_with(row_of)) {
    const std::optional<Rect> inside = control_area(all, target.substr(row_of.size()));
    if (!inside) return {};
    for (const Shown& shown : all) {
      if (shown.picture == "setup.jpg" && shown.area.contains(inside->centre())) return shown.area;
    }
    return {};
  }
  if (target == "food line") {  // the picture, and the amount to the right of it
    const std::optional<Rect> food = control_area(all, "food.png");
    const auto amount = std::ranges::find_if(all, [](const Shown& shown) {
      return shown.text && shown.text->ends_with(")") && shown.text->find('(') != std::string::npos;
    });
    if (!food || amount == all.end()) return {};
    return Rect{food->x, food->y, amount->area.right() - food->x, food->height};
  }
  std::optional<Rect> found;
  for (const Shown& shown : all) {
    if (matches(shown, target) && (!found || shown.area.x < found->x)) found = shown.area;
  }
  return found;
}

// A new game with the tutorials on, walked through every one of them by the clicks that they ask for.
class Tutorial_walk : public Screen_test, public testing::WithParamInterface<Size> {
 protected:
  // Reads tutorial `tutorial`, which must be up, to its end, checking that each arrow's tip lies on the
  // control that it is meant for.
  void read(Tutorial tutorial) {
    SCOPED_TRACE(fmt::format("tutorial {}", number_of(tutorial)));
    tick();  // it comes on screen
    ASSERT_TRUE(shows("tutorial"));
    const Lang::Texts& pages = Lang::text_new_arr[tutorial];
    ASSERT_TRUE(shows_text(pages[1]));
    for (int page = 1; page <= pages.count(); ++page) {
      check_arrows(tutorial, page);
      click("devilking.png");
    }
    ++read_;
    EXPECT_FALSE(shows("tutorial"));
  }

  // The seat of the throne. Its row and its clear button carry one name: the row lies beneath, and reaches
  // further left.
  void click_seat() {
    const std::vector<Shown> all = game().tree();
    const auto row = std::ranges::find(all, "order_1", &Shown::name);
    ASSERT_NE(row, all.end());
    click_at({row->visible.x + 100, row->visible.centre().y});
  }

  int read_ = 0;

 private:
  void check_arrows(Tutorial tutorial, int page) {
    SCOPED_TRACE(fmt::format("page {}", page));
    const std::vector<Shown> all = game().tree();
    std::vector<Point> tips;
    for (const Shown& shown : all) {
      if (shown.picture == "point_arrow.png") tips.push_back({shown.area.centre().x, shown.area.y});
    }
    std::ranges::sort(tips, {}, &Point::x);
    const auto found = arrow_targets().find({tutorial, page});
    const Strings targets = found == arrow_targets().end() ? Strings{} : found->second;
    ASSERT_EQ(tips.size(), targets.size());
    for (std::size_t arrow = 0; arrow < tips.size(); ++arrow) {
      const Point tip = tips[arrow];
      const std::optional<Rect> control = control_area(all, targets[arrow]);
      ASSERT_TRUE(control) << targets[arrow];
      EXPECT_TRUE(control->contains(tip))
          << targets[arrow] << " at " << control->x << "," << control->y << " " << control->width << "x"
          << control->height << " misses the tip " << tip.x << "," << tip.y;
    }
  }
};

TEST_P(Tutorial_walk, AllComeUpAndEachArrowLiesOnItsControl) {
  using enum Tutorial;
  launch({.screen = GetParam()});
  click_into_new_game(game(), {});
  read(game_started);

  click("btn_build.jpg");
  read(build_menu_opened);
  click("room_003");
  click("btn_ok.png");
  read(monster_room_chosen);
  click("area_4_1");  // left of the stairs
  read(order_placed);
  click("btn_return.jpg");
  read(build_menu_closed);

  click("area_1_4");  // the throne
  read(throne_opened);
  click_seat();
  read(roster_opened);
  click("btn_creature_create.jpg");
  read(kind_grid_opened);
  click("creature_001");
  read(kind_card_opened);
  click("btn_ok.png");
  tick(50);
  click("btn_cancel.png");
  click("btn_cancel.png");
  read(roster_opened_to_place);
  click("creature_001");
  read(monster_card_opened);
  click("btn_ok.png");
  read(map_after_monster);

  click("area_1_4");
  read(throne_opened_again);
  click("dir_3");
  click("eq_under.png");
  read(item_list_opened_to_place);
  click("equip_001");
  read(item_card_opened);
  click("btn_ok.png");
  read(area_closed_after_item);

  click("area_2_2");  // a spike trap
  read(trap_opened);
  click("btn_cancel.png");
  read(area_closed_after_trap);

  click("area_1_3");  // the kennel
  read(kennel_opened);
  click("doggy.png");
  read(kennel_panel_opened);
  click("btn_ok.png");
  click("btn_cancel.png");
  read(map_after_kennel);

  click("btn_function.jpg");
  click("btn_ranking.jpg");
  read(ranking_opened);

  EXPECT_EQ(read_, 22);
  for (int tutorial = 1; tutorial <= 22; ++tutorial) EXPECT_EQ(Main::new_event_arr[tutorial], 1) << tutorial;
}

// The screen that the arrows were laid out for, and the narrowest.
INSTANTIATE_TEST_SUITE_P(Screens, Tutorial_walk, testing::Values(Size{1280, 768}, Size{800, 450}),
                         [](const testing::TestParamInfo<Size>& param) {
                           return fmt::format("{}x{}", param.param.width, param.param.height);
                         });

}  // namespace
}  // namespace tarnwick
