#include "platform/shape.hpp"
#include "shell/lang.hpp"
#include "support/screen_test.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

class Ranking_test : public Screen_test {
 protected:
  void open_ranking() {
    click("btn_function.jpg");
    click("btn_ranking.jpg");
  }
};

TEST_F(Ranking_test, PagesThroughTheThirteenRecords) {
  launch_game();
  open_ranking();
  EXPECT_TRUE(shows_text(Lang::text_goal_arr[6]));
  EXPECT_FALSE(shows_text(Lang::text_goal_arr[7]));  // nor a goal of this game
  const Strings first = texts();
  click("btn_arrow_l.png");  // already on the first page
  EXPECT_EQ(texts(), first);

  click("btn_arrow_r.png");
  click("btn_arrow_r.png");
  EXPECT_TRUE(shows_text(Lang::text_goal_arr[13]));
  EXPECT_FALSE(shows_text(Lang::text_goal_arr[12]));
  const Strings last = texts();
  sounds();
  click("btn_arrow_r.png");  // already on the last page
  EXPECT_EQ(texts(), last);
  EXPECT_TRUE(sounds().empty());
}

// Each record is a bar of three cells: a picture, a name in a field 220 wide and a number in one 67 wide.
TEST_F(Ranking_test, NamesAndNumbersKeepToTheirCells) {
  launch_game();
  open_ranking();
  const std::vector<Shown> shown = game().tree();
  int records = 0;
  for (const Shown& bar : shown) {
    if (dynamic_cast<const Shape*>(bar.node) == nullptr || bar.area.width != 330) continue;
    std::vector<Rect> fields;
    for (const Shown& text : shown) {
      if (text.text && bar.area.contains(text.area.centre())) fields.push_back(text.area);
    }
    ASSERT_EQ(fields.size(), 2U);
    const Rect& name = fields[0];
    const Rect& number = fields[1];
    EXPECT_EQ(name.width, 220);
    EXPECT_EQ(number.width, 67);
    EXPECT_GE(name.x, bar.area.x + 42) << "past the picture's cell";
    EXPECT_LE(number.right(), bar.area.right() - 2) << "inside the frame";
    ++records;
  }
  EXPECT_GE(records, 6) << "a page of scores, and the goals of this game";
}

// The name is the dungeon's own, which goes with the game into its saves.
TEST_F(Ranking_test, ARenameOutlivesAChangeOfLanguage) {
  launch_game();
  open_ranking();
  click("btn_rename.png");
  game().type("Grumbold's Folly");
  game().key(Key::enter);
  tick();
  EXPECT_TRUE(shows_text("Grumbold's Folly"));
  EXPECT_EQ(Dungeon::dungeon_name, "Grumbold's Folly");

  click("btn_cancel.png");
  Lang::set_lang(Language::simplified_chinese);
  tick(3);
  open_ranking();
  EXPECT_TRUE(shows_text("Grumbold's Folly"));
}

}  // namespace
}  // namespace tarnwick
