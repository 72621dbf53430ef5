/*
 * Checks the load list and the wizard's bound on the width by clicks, judging each by what shows
 * and what sounds.
 */
#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

class Title_test : public Screen_test {};

TEST_F(Title_test, LoadListOffersEverySlotAndCancelReturnsToTheTitle) {
  launch();
  click("btn_2");

  for (const char* row : {"data1", "data2", "data3", "data4", "data0"}) EXPECT_TRUE(shows(row)) << row;
  EXPECT_LT(area_of("data4").y, area_of("data0").y);  // the auto-save comes last
  EXPECT_TRUE(shows_text("1. "));
  EXPECT_TRUE(shows_text("Auto save. "));

  // Empties the record of sounds, so that the check below hears only the click on the slot.
  sounds();
  click("data1");  // empty: nothing happens
  EXPECT_TRUE(shows("data1"));
  EXPECT_TRUE(sounds().empty());

  click("btn_cancel.png");
  EXPECT_FALSE(shows("data1"));
  EXPECT_TRUE(shows("btn_1"));
  EXPECT_TRUE(shows("btn_2"));
}

TEST_F(Title_test, FloorSizeStopsAtAHundredAreas) {
  launch();
  click("btn_1");
  sounds();
  // The width starts at 6, so 94 clicks reach 100 and the 95th meets the bound.
  for (int i = 6; i < 101; ++i) click("adj_add_width");
  EXPECT_TRUE(shows_text("Width 100"));
  EXPECT_EQ(sounds().size(), 94);  // the last click moved nothing
}

}  // namespace
}  // namespace tarnwick
