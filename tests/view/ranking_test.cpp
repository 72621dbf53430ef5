#include <algorithm>
#include <utility>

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

// Each record is a bar of three cells, between lines 2 thick at 0, 40, 260 and 328: a picture, a name in a
// field 220 wide and a number in one 67 wide. The fields run over the lines; the texts must not, in any
// language. Returns how many records it found.
int check_records(const std::vector<Shown>& shown) {
  int records = 0;
  for (const Shown& bar : shown) {
    if (dynamic_cast<const Shape*>(bar.node) == nullptr || bar.area.width != 330) continue;
    std::vector<const Shown*> fields;
    for (const Shown& text : shown) {
      if (text.text && bar.area.contains(text.area.centre())) fields.push_back(&text);
    }
    if (fields.empty()) continue;  // no goal in this slot
    ++records;
    SCOPED_TRACE(*fields[0]->text);
    EXPECT_EQ(fields.size(), 2U);
    if (fields.size() != 2) continue;
    // Where the letters are drawn, from the bar's left edge.
    const auto ink = [&](const Shown& text) {
      const Rect letters = drawn_letters(text).value_or(Rect{});
      return std::pair{letters.x - bar.area.x, letters.right() - bar.area.x};
    };
    EXPECT_EQ(fields[0]->area.width, 220);
    EXPECT_EQ(fields[1]->area.width, 67);
    const auto [name_left, name_right] = ink(*fields[0]);
    const auto [number_left, number_right] = ink(*fields[1]);
    EXPECT_GE(name_left, 42);
    EXPECT_LE(name_right, 260);
    EXPECT_GE(number_left, 262);
    EXPECT_LE(number_right, 328);
  }
  return records;
}

TEST_F(Ranking_test, NamesAndNumbersKeepToTheirCells) {
  for (const std::string locale : {"en", "zh-TW", "zh-CN"}) {
    SCOPED_TRACE(locale);
    launch_game({.locale = locale});
    std::fill(Main::game_goal_arr.begin(), Main::game_goal_arr.end(), Goal::reputation);
    Main::game_goal_num_arr[1] = 999'999'999;  // the widest number
    open_ranking();
    int records = 0;
    for (int page = 1; page <= 3; ++page) {
      records += check_records(game().tree());
      click("btn_arrow_r.png");
    }
    EXPECT_EQ(records, 3 * goal_slot_count + 13) << "the goals on every page, and every score once";
  }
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
