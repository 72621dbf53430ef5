/*
 * Grants and clears titles by clicking on the promotion board, and compares the holder's atk, hp
 * and title with what the board shows. A grant leads from the board through the roster and a
 * monster's card back to the board, while a click on an order already given clears it on the spot.
 * The board explains itself on its first opening, so SetUp marks that as done to keep the message
 * out of the other tests.
 */
#include "panels/promotion_click.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "world/titles.hpp"

namespace tarnwick {
namespace {

using testing::IsEmpty;

class Promotion_board : public Screen_test {
 protected:
  void SetUp() override {
    launch_game();
    Main::sp_event_arr[Special_event::promotion_explained] = 1;
  }

  void open() {
    click("btn_function.jpg");
    click("btn_promotion.jpg");
  }

  // Through the roster and the monster's card.
  void grant(int title, int index) {
    click(fmt::format("promotion_{}", title));
    click(fmt::format("creature_{:03}", index));
    click("btn_ok.png");
  }
};

TEST_F(Promotion_board, GrantsThroughTheRosterAndItsCards) {
  add_monster(1, 5);
  db_monster& chosen = add_monster(2, 5);
  chosen.atk = 50;
  open();
  grant(3, 2);
  // This compares addresses: the title must belong to the very monster in the list, not to a copy
  // of it.
  EXPECT_EQ(title_holder(3), &chosen);
  EXPECT_EQ(chosen.atk, 65);
  EXPECT_EQ(chosen.hp, Monster::full_hp(chosen));
  EXPECT_TRUE(shows("order_3"));  // back on the board
  EXPECT_TRUE(shows_text(chosen.namee));

  grant(1, 2);  // it moves
  // A monster holds one title at a time, so granting title 1 takes title 3 from it.
  EXPECT_EQ(title_holder(1), &chosen);
  EXPECT_FALSE(shows("order_3"));
  EXPECT_TRUE(shows("order_1"));
}

TEST_F(Promotion_board, CancelInTheRosterChangesNothing) {
  add_monster(1, 5);
  open();
  click("promotion_2");
  click("btn_cancel.png");
  EXPECT_EQ(title_holder(2), nullptr);
  EXPECT_TRUE(shows("promotion_2"));
  EXPECT_FALSE(shows("order_2"));
}

TEST_F(Promotion_board, ClearingCostsMoreThanTheTitleGave) {
  struct Case {
    int title;
    int atk_after;
  };
  for (const Case& c : {Case{1, 26}, Case{4, 51}}) {
    db_monster& holder = add_monster(1, 5);
    grant_title(holder, c.title);
    // Set after the grant, so that the count starts from 101 whatever the title added. Clearing
    // then takes 75 for title 1 and 50 for title 4.
    holder.atk = 101;
    holder.hp = Monster::full_hp(holder) / 2;
    open();
    sounds();
    click(fmt::format("order_{}", c.title));

    EXPECT_EQ(holder.atk, c.atk_after) << "title " << c.title;
    EXPECT_EQ(holder.boss, 0);
    // The share of hp is kept: at half before, at half of the present full hp after. Dividing by
    // 2.0 keeps the fraction for the rounding, so 25 gives 12.5 and not 12.
    EXPECT_EQ(holder.hp, round_half_up(Monster::full_hp(holder) / 2.0));
    EXPECT_THAT(sounds(), testing::ElementsAre("sud_cancel"));
    EXPECT_FALSE(shows(fmt::format("order_{}", c.title)));
    EXPECT_TRUE(shows("promotion_1"));  // the roster did not open
    // Closes the board, since the next round's open() starts again from the function button.
    click("btn_cancel.png");
  }
}

TEST_F(Promotion_board, ExplainsItselfOnceEvenWithoutTutorials) {
  Main::sp_event_arr[Special_event::promotion_explained] = 0;
  open();
  EXPECT_TRUE(shows_text(Lang::text_hint_set_promotion));
  click("btn_ok.png");
  click("btn_cancel.png");
  open();
  EXPECT_FALSE(shows_text(Lang::text_hint_set_promotion));
}

class Promotion_board_texts : public Promotion_board, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    launch_game({.screen = {800, 450}, .locale = GetParam()});
    Main::sp_event_arr[Special_event::promotion_explained] = 1;
  }
};

TEST_P(Promotion_board_texts, FitTheSmallScreen) {
  Monster::lv_limit = 100;
  for (int title = 1; title <= title_count; ++title) grant_title(add_monster(12 + title, 99), title);
  open();
  EXPECT_THAT(spoilt_texts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, Promotion_board_texts, testing::Values("en", "zh-TW", "zh-CN"));

}  // namespace
}  // namespace tarnwick
