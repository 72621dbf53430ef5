/*
 * Clicks through the synthesis panel of a launched game, then checks both the screen and the
 * static world state that the clicks change, read straight from Monster, Dungeon and Main. Tests
 * that need monsters add them before open(), which goes from the function menu through the roster
 * to the panel, and pick them by their place in the list, counted from 1. A parameterised suite
 * lays out every kind on a small screen in three languages.
 */
#include "panels/monster_synthesis_click.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "shell/lang.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "world/dungeon.hpp"
#include "world/titles.hpp"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Synthesis_panel : public Screen_test {
 protected:
  void SetUp() override {
    launch_game();
    Monster::lv_limit = 100;
  }

  void open() {
    click("btn_function.jpg");
    click("btn_creature.jpg");
    click("btn_creature_synthesis.jpg");
  }

  void pick(int index) { click(fmt::format("creature_{:03}", index)); }
  int marks() const { return count("mark.png"); }

  static std::vector<int> kinds() {
    std::vector<int> kinds;
    for (const db_monster& monster : Monster::monster_arr) kinds.push_back(monster.sortt);
    return kinds;
  }
};

TEST_F(Synthesis_panel, JoinsAPairIntoTheirResultKind) {
  grant_title(add_monster(4, 30), 2);  // its partner is kind 5, and they make kind 6
  add_monster(1, 30);
  const Place room = build(Room_kind::monster_room, {2, 2, 2});
  station(add_monster(5, 31), room, 2);
  const int force = Dungeon::dungeon_force;
  const int made = Main::monster_create;

  open();
  pick(3);
  EXPECT_TRUE(lays_dark_cover("creature_001")) << "the question lies on a 40 % cover of its own";
  EXPECT_EQ(marks(), 2);
  sounds();
  click("btn_ok.png");

  EXPECT_THAT(sounds(), Contains("sud_manyhappen"));
  EXPECT_EQ(kinds(), (std::vector<int>{1, 6}));
  // The list counts from 1. Both parents have left it and the newcomer joined at the end, so it
  // stands second, after the untouched kind 1.
  const db_monster& joined = Monster::monster_arr[2];
  EXPECT_EQ(joined.lv, 1);
  EXPECT_FALSE(joined.placed());
  // The parents take their levels, 30 and 31, out of the force and the newcomer adds its star:
  // with a star of 1, the force would fall by 60.
  EXPECT_EQ(Dungeon::dungeon_force, force - 30 - 31 + joined.star);
  EXPECT_EQ(title_holder(2), nullptr);
  EXPECT_FALSE(Dungeon::cell(room).have_monster_yn_arr[2]);
  // The counter was read after the three monsters were added, so this shows that a joining does
  // not count as a creation.
  EXPECT_EQ(Main::monster_create, made);
  // It stays open for the next, with nothing chosen.
  EXPECT_EQ(marks(), 0);
  EXPECT_TRUE(shows("creature_002"));
}

TEST_F(Synthesis_panel, OffersOnlyThoseThatCanBeJoined) {
  // The first three each fail on one point: a level one short of 30, no hp left, a kind without a
  // partner.
  add_monster(1, 29);
  add_monster(1, 30).hp = 0;
  add_monster(19, 30);  // joins with nothing
  add_monster(4, 30);
  add_monster(2, 30);
  open();
  sounds();
  for (int index : {1, 2, 3}) pick(index);
  EXPECT_EQ(marks(), 0);
  EXPECT_THAT(sounds(), IsEmpty());

  pick(5);
  for (int index : {4, 5}) pick(index);  // not a partner of kind 2, and the first pick itself
  // A refused pick leaves the first choice standing; it neither replaces nor clears it.
  EXPECT_EQ(marks(), 1);
  EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(Synthesis_panel, CancelFirstDropsTheChoices) {
  add_monster(1, 30);
  add_monster(2, 30);
  open();
  pick(1);
  pick(2);
  click("btn_cancel.png");  // the question's
  EXPECT_EQ(marks(), 0);
  EXPECT_EQ(Monster::monster_arr.count(), 2);

  pick(2);
  click("btn_cancel.png");
  EXPECT_EQ(marks(), 0);
  EXPECT_TRUE(shows("creature_001"));
  click("btn_cancel.png");
  EXPECT_TRUE(shows("btn_creature_synthesis.jpg"));  // back on the roster
}

TEST_F(Synthesis_panel, ExplainsItselfOnceWhileTutorialsAreOn) {
  open();
  EXPECT_FALSE(shows_text(Lang::text_hint_creature_synthesis));
  click("btn_cancel.png");

  Main::newbie_hint_yn = true;
  click("btn_creature_synthesis.jpg");
  EXPECT_TRUE(shows_text(Lang::text_hint_creature_synthesis));
  click("btn_ok.png");
  click("btn_cancel.png");
  click("btn_creature_synthesis.jpg");
  EXPECT_FALSE(shows_text(Lang::text_hint_creature_synthesis));
}

TEST_F(Synthesis_panel, PagesHoldTheFirstChoice) {
  for (int i = 0; i < 10; ++i) add_monster(7, 30);
  add_monster(8, 30);
  open();
  pick(1);
  click("btn_arrow_r.png");
  pick(11);
  click("btn_ok.png");
  // Eleven monsters less the two joined, plus the one made, leave ten: exactly the first page.
  EXPECT_EQ(Monster::monster_arr.count(), 10);
  EXPECT_EQ(Monster::monster_arr.last().sortt, 9);
  EXPECT_FALSE(shows("creature_010"));  // the page stays, empty now
  // A right click that counted on past the last page would leave the single left click short of
  // the first.
  click("btn_arrow_r.png");
  click("btn_arrow_l.png");
  EXPECT_TRUE(shows("creature_010"));
}

// Every kind's name, on the smallest screen.
class Synthesis_panel_texts : public Synthesis_panel, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    // The base SetUp is not called, as it would launch with the default screen and language, so
    // the level limit has to be set here again.
    launch_game({.screen = {800, 450}, .locale = GetParam()});
    Monster::lv_limit = 100;
  }
};

TEST_P(Synthesis_panel_texts, FitTheSmallScreen) {
  for (int kind = 1; kind <= monster_kind_count; ++kind) add_monster(kind, 30 + kind);
  grant_title(Monster::monster_arr[3], 1);
  open();
  for (int page = 1; page <= 3; ++page) {
    EXPECT_THAT(spoilt_texts(), IsEmpty()) << "page " << page;
    click("btn_arrow_r.png");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Synthesis_panel_texts, testing::Values("en", "zh-TW", "zh-CN"));

}  // namespace
}  // namespace tarnwick
