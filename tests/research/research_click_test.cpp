/*
 * Drives the research panel by clicks and checks the points, the research records and the texts
 * and pictures on screen. choose() picks a tab and finds an item by its number in what
 * Research::offered gives at that moment, turning pages until its cell shows; research() then
 * presses the card's button. Items are thus named by research number while cells go by position,
 * and a position can shift whenever something is researched. Other tests cover the layout of the
 * costs and the fit of the texts.
 */
#include "research/research_click.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "catalogue/room.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "support/screen_test.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Research_panel : public Screen_test {
 protected:
  void SetUp() override { launch_game(); }

  static int points() { return Main::get_r_value(Resource::research_point); }
  static void set_points(int amount) { Main::set_r_value(Resource::research_point, amount); }

  void open() { click("btn_research.jpg"); }

  // Clicks the tab, then the cell that holds research `no` now.
  void choose(Research_sort sort, int no) {
    click(fmt::format("sort{}", static_cast<int>(sort)));
    const List<Research_item> items = Research::offered(sort);
    const int position = items.find([no](const Research_item& item) { return item.no == no; });
    // Positions count from 1, and 0 means not found. A failed ASSERT leaves only this function, so
    // a caller such as research() would still go on to its next click.
    ASSERT_GT(position, 0) << "not on offer: " << no;
    turn_to_page_of(position);
    click(fmt::format("item{:03}", position));
  }

  void research(Research_sort sort, int no) {
    choose(sort, no);
    click("btn_research_check.jpg");
  }

  // The numbered message that is up, which is then closed.
  std::string message() {
    // The texts are read before the click closes the message. The message is taken to be the last
    // text on screen, as it lies on top.
    const Strings shown = texts();
    click("btn_ok.png");
    return shown.empty() ? "" : shown.back();
  }

  bool room_offered_in_build_menu(Room_kind kind, int tab) {
    // Starts and ends outside the build menu, so the research panel must be closed before this is
    // called.
    click("btn_build.jpg");
    click(fmt::format("tab{}", tab));
    const bool offered = shows(fmt::format("room_{:03}", number_of(kind)));
    click("btn_return.jpg");
    return offered;
  }

 private:
  void turn_to_page_of(int position) {
    constexpr int cells = 15;
    while (!shows(fmt::format("item{:03}", position))) {
      // If the cell one page back is on screen, the wanted one is on the next page; otherwise the
      // search goes left. For position 20, item005 on the first page sends it right. A page to the
      // right is therefore found only from the page just before it.
      click(shows(fmt::format("item{:03}", position - cells)) ? "btn_arrow_r.png" : "btn_arrow_l.png");
    }
  }
};

TEST_F(Research_panel, ResearchMakesARoomBuildable) {
  EXPECT_FALSE(room_offered_in_build_menu(Room_kind::ember_shrine, 2));
  set_points(10);
  open();
  choose(Research_sort::room, 1);
  // Empties the record of sounds, so that the check below hears only the research itself and not
  // the clicks that led to it.
  sounds();
  click("btn_research_check.jpg");

  EXPECT_EQ(points(), 0);
  EXPECT_THAT(sounds(), ElementsAre("sud_manyhappen"));
  EXPECT_TRUE(Research::research_room_stat_arr[1].research_yn);
  // The card stays, and its button has nothing more to do.
  EXPECT_TRUE(shows_text(Research::research_room_arr[1].namee));
  click("btn_research_check.jpg");
  EXPECT_THAT(sounds(), IsEmpty());
  // A finished research leaves the grid, although its card is still open.
  EXPECT_FALSE(shows("research_room_1.png"));

  click("btn_cancel.png");
  EXPECT_FALSE(shows("btn_research_check.jpg"));
  EXPECT_TRUE(room_offered_in_build_menu(Room_kind::ember_shrine, 2));
}

TEST_F(Research_panel, RefusesForPointsBeforePrerequisites) {
  open();
  research(Research_sort::room, 1);
  // One point short of the 40 that research 8 costs, with its prerequisite 7 lacking too: both
  // refusals apply, and the one about points must win.
  set_points(39);
  research(Research_sort::room, 8);  // it needs 7 as well
  EXPECT_EQ(message(), Lang::text_hint_need_research_point);

  set_points(40);
  // The card of research 8 is still up behind the closed message, so the button can be pressed
  // again without choosing anew.
  click("btn_research_check.jpg");
  EXPECT_EQ(message(), Lang::text_hint_need_demand_unmet);
  EXPECT_EQ(points(), 40);
  EXPECT_FALSE(Research::research_room_stat_arr[8].research_yn);
}

TEST_F(Research_panel, TheCardFollowsAnUpgradesLevel) {
  open();
  research(Research_sort::upgrade, static_cast<int>(Upgrade::workers));
  // The card stays open after the first research, so this second click buys the next level. That
  // makes three workers, and the card then offers (3 + 1).
  click("btn_research_check.jpg");
  EXPECT_EQ(Work_devil::work_devil_arr.count(), 3);
  EXPECT_TRUE(shows_text(Research::research_upgrade_arr[1].namee + " Lv 2"));
  EXPECT_THAT(texts(), Contains(HasSubstr("(3 + 1)")));
  EXPECT_EQ(count("research_upgrade_1.png"), 1) << "the card shows no picture beside the grid's";
}

TEST_F(Research_panel, IconsNameWhatTheyStandFor) {
  set_points(100);
  open();
  research(Research_sort::room, 6);
  choose(Research_sort::room, 13);
  click("re_006");
  EXPECT_EQ(message(), Research::research_room_arr[6].namee);
  click("re_024");
  EXPECT_EQ(message(), Research::research_room_arr[24].namee);

  choose(Research_sort::room, 1);
  // The re_ icons carry a research number, but the room_ icons a room's: research 1 opens the room
  // numbered 10.
  click("room_010");
  EXPECT_EQ(message(), Room::area_arr[Room_kind::ember_shrine].namee);
}

TEST_F(Research_panel, PagesOutliveAChangeOfTab) {
  set_points(1000);
  // Researched directly and before the panel opens, as a short way to get more than one page of 15
  // rooms on offer.
  for (int no : {1, 2, 3, 4, 5, 6, 26, 29, 49}) Research::research(Research_sort::room, no);
  ASSERT_GT(Research::offered(Research_sort::room).count(), 15);
  open();
  click("btn_arrow_r.png");
  // Item 16 is the first one on the second page.
  EXPECT_TRUE(
      shows("research_room_" + std::to_string(Research::offered(Research_sort::room)[16].no) + ".png"));
  click("btn_arrow_r.png");  // there is no third page
  click("sort3");
  // The page number carries over to the upgrades, so their first page is not the one showing.
  EXPECT_FALSE(shows("research_upgrade_1.png"));
  // One click back is enough only if the extra click to the right did not count a third page.
  click("btn_arrow_l.png");
  EXPECT_TRUE(shows("research_upgrade_1.png"));
}

// The tag keeps inside the cell's frame, two units wide, and below the cell's middle.
TEST_F(Research_panel, EachCostStandsRightAlignedInTheLowerPartOfItsCell) {
  open();
  for (const Research_sort sort : {Research_sort::room, Research_sort::monster, Research_sort::upgrade}) {
    click(fmt::format("sort{}", static_cast<int>(sort)));
    std::optional<Rect> cell;
    int costs = 0;
    for (const Shown& shown : game().tree()) {
      // Relies on the order of the tree: a cell's block comes before its cost, so the last block
      // seen is the cell that a figure belongs to.
      if (shown.picture == "shop_item_block.png") cell = shown.area;
      // A cost is made of digits and K alone, such as 40 or 2K, which tells it from names and
      // other words.
      const bool figure = shown.text && !shown.text->empty() && std::ranges::all_of(*shown.text, [](char c) {
                            return std::isdigit(c) || c == 'K';
                          });
      // Skips figures that stand before the first cell or to either side of the latest one.
      if (!cell || !figure || shown.area.x < cell->x || shown.area.x >= cell->right()) continue;
      SCOPED_TRACE(fmt::format("tab {}, cost {}", static_cast<int>(sort), *shown.text));
      ++costs;
      EXPECT_GE(shown.area.y, cell->centre().y);
      EXPECT_LE(shown.area.bottom(), cell->bottom() - 2);
      EXPECT_LE(shown.area.right(), cell->right() - 2);
      // With the cell's right edge at 100, the cost must end between 90 and 98.
      EXPECT_GE(shown.area.right(), cell->right() - 10);
    }
    // Without this count the loop would pass even if it had recognised no cost at all. A tab with
    // 20 items shows 15 of them on its first page.
    EXPECT_EQ(costs, std::min(15, Research::offered(sort).count()));
  }
}

// Every research of every catalogue, on its card on the smallest screen.
class Research_panel_texts : public Research_panel, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { launch_game({.screen = {800, 450}, .locale = GetParam()}); }
};

TEST_P(Research_panel_texts, FitTheSmallScreen) {
  // Puts every room on offer at once, without researching what leads to it.
  for (db_research_room_stat& stat : Research::research_room_stat_arr) stat.can_research_yn = true;
  open();
  for (const Research_sort sort : {Research_sort::room, Research_sort::monster, Research_sort::upgrade}) {
    for (const Research_item& item : Research::offered(sort)) {
      // Choosing only opens the card and researches nothing, so the list being walked stays the
      // same as the one choose() asks for.
      choose(sort, item.no);
      EXPECT_THAT(spoilt_texts(), IsEmpty())
          << "research " << item.no << " of tab " << static_cast<int>(sort);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Research_panel_texts, testing::Values("en", "zh-TW", "zh-CN"));

}  // namespace
}  // namespace tarnwick
