#include <algorithm>

#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "support/screen_test.hpp"
#include "support/title_clicks.hpp"
#include "world/adv.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

class New_game_test : public Screen_test {
 protected:
  // What shows under a name now: a board drawn again shows new objects.
  const Node* node_of(const std::string& name) {
    const std::vector<Shown> all = game().tree();
    const auto found = std::ranges::find(all, name, &Shown::name);
    return found == all.end() ? nullptr : found->node;
  }
};

TEST_F(New_game_test, TheWizardsChoicesMakeTheGame) {
  launch();
  New_game_settings chosen{.setting_dungeon_width = 8,
                           .setting_dungeon_height = 6,
                           .setting_adv_force = 3,
                           .setting_adv_level = 5,
                           .setting_newbie_hint_yn = false,
                           .setting_terrain_1 = 35,
                           .setting_terrain_2 = 40,
                           .setting_terrain_3 = 15,
                           .setting_terrain_4 = 10};
  chosen.setting_game_goal_arr = {Goal::room_build, Goal::none, Goal::bone_collect};
  chosen.setting_game_goal_num_arr = {50, 0, 1000};
  click_into_new_game(game(), chosen);

  EXPECT_TRUE(shows("area_8_6"));
  EXPECT_FALSE(shows("tutorial"));
  EXPECT_EQ(Dungeon::dungeon_width, 8);
  EXPECT_EQ(Dungeon::dungeon_height, 6);
  EXPECT_EQ(Main::game_level, 3);
  EXPECT_EQ(Adv::adv_lv_type, 5);
  EXPECT_EQ(Dungeon::terrain_content_arr, (List<int>{35, 40, 15, 10}));
  EXPECT_EQ(Main::game_goal_arr, chosen.setting_game_goal_arr);
  EXPECT_EQ(Main::game_goal_num_arr, chosen.setting_game_goal_num_arr);
}

// Silent, and the board is taken down and drawn again all the same.
TEST_F(New_game_test, AnArrowOfTheFirstStepAtItsBoundOnlyDrawsTheBoardAgain) {
  launch();
  click("btn_1");
  for (int i = 0; i < 6; ++i) click("adj_minu_adv_force");
  const Node* arrow = node_of("adj_minu_adv_force");
  sounds();

  click("adj_minu_adv_force");
  EXPECT_TRUE(shows_text(Lang::text_adv_force_arr[1]));
  EXPECT_TRUE(sounds().empty());
  EXPECT_NE(node_of("adj_minu_adv_force"), arrow);
}

TEST_F(New_game_test, StoneTakesWhatTheOtherTerrainsLeave) {
  launch();
  click("btn_1");
  click("btn_ok.png");
  sounds();

  click("adj_minu_terrain_c");  // water is at its least
  click("adj_add_terrain_a");
  EXPECT_EQ(sounds(), (Strings{"sud_cancel", "sud_ok"}));
  EXPECT_TRUE(shows_text("30%"));
  EXPECT_TRUE(shows_text("55%"));

  for (int i = 0; i < 5; ++i) {
    for (const char* arrow : {"adj_add_terrain_a", "adj_add_terrain_b", "adj_add_terrain_c"}) click(arrow);
  }
  EXPECT_TRUE(shows_text("50%"));
  EXPECT_TRUE(shows_text("0%"));
  EXPECT_EQ(count("adj_add_terrain_a"), 1);
  sounds();
  click("adj_add_terrain_b");  // at its most: only the sound
  EXPECT_EQ(sounds(), Strings{"sud_ok"});
  EXPECT_TRUE(shows_text("25%"));
  EXPECT_TRUE(shows_text("0%"));
}

class Goal_picker_test : public Screen_test, public testing::WithParamInterface<std::tuple<double, bool>> {};

// The switch shows its new state in place, and the board stays as it was drawn.
TEST_F(New_game_test, TheTerrainArrowsAndTheTutorialSwitchRewriteOnlyWhatTheyChange) {
  launch();
  click("btn_1");
  click("btn_ok.png");
  const Node* arrow = node_of("adj_add_terrain_a");

  click("adj_add_terrain_a");
  click("btn_newbie.jpg");
  EXPECT_TRUE(shows_text("30%"));
  EXPECT_TRUE(shows_text("55%"));
  EXPECT_TRUE(shows("btn_no_newbie.jpg"));
  EXPECT_FALSE(shows("btn_newbie.jpg"));
  EXPECT_EQ(node_of("adj_add_terrain_a"), arrow);
}

// A press that moves its list by 3 units or more is a drag, and chooses nothing.
TEST_P(Goal_picker_test, ChoosesOnlyWhatWasNotDragged) {
  const auto [moved, chosen] = GetParam();
  launch();
  click("btn_1");
  click("btn_ok.png");
  click("btn_ok.png");
  click("clear_3");
  click("setup_3");
  EXPECT_FALSE(shows("btn_ok.png"));

  const Point entry = area_of("goal_01").centre();
  game().drag(entry, entry - Point{0, moved});  // it lets go over the same entry
  tick();
  click("num_01");
  EXPECT_EQ(shows("btn_ok.png"), chosen);  // which needs a goal and an amount
}

INSTANTIATE_TEST_SUITE_P(Moves, Goal_picker_test,
                         testing::Values(std::tuple{2.0, true}, std::tuple{3.0, false}));

}  // namespace
}  // namespace tarnwick
