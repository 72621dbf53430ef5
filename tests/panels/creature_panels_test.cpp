/*
 * Tests the roster of creatures and the cards, grid and questions that open from it, including its
 * use to pick a monster for a room or a title. Tests stage monsters, rooms and resources straight
 * in the static tables, work the panel by clicks, and compare the screen, the sounds and the
 * tables afterwards. Rows are named by position in the roster, which shifts when a monster is
 * deleted, while a monster's no stays with it. Boards are stacked, so each cancel closes the top
 * one and a test needs as many cancels as it has boards to leave.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <stdexcept>

#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/text.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "widgets/message_many.hpp"
#include "world/dungeon.hpp"
#include "world/facilities.hpp"
#include "world/roster.hpp"
#include "world/titles.hpp"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The roster and the grid of kinds share these names: creature_002 is the second monster on one
// and kind 2 on the other, depending on which board is open.
std::string row(int index) {
  return fmt::format("creature_{:03}", index);
}

class Creature_panels : public Screen_test {
 protected:
  void SetUp() override { launch_game(); }

  // Positions count from 1, so roster()[1] is the first monster and roster()[count()] the last.
  static List<db_monster>& roster() { return Monster::monster_arr; }

  void choose_for_slot(Place place, int slot);

  void open_roster() {
    click("btn_function.jpg");
    click("btn_creature.jpg");
  }

  // Opens the card of kind `kind` in the grid.
  void open_kind(int kind) {
    open_roster();
    click("btn_creature_create.jpg");
    click(row(kind));
  }

  // The rows of the roster's page, by name.
  Strings rows() const {
    Strings names;
    // Looks one past the count, so that a row left behind after the last monster would be noticed
    // too. Rows on other pages are not shown and drop out.
    for (int index = 1; index <= roster().count() + 1; ++index) {
      if (shows(row(index))) names.push_back(row(index));
    }
    return names;
  }

  // The text that reads `text`, which must be shown.
  Shown text_reading(const std::string& text) {
    const std::vector<Shown> all = game().tree();
    const auto found = std::ranges::find(all, text, &Shown::text);
    // Throws rather than asserts, because a fatal assertion can only be used in a function that
    // returns nothing. If several texts read the same, the first in the tree is taken.
    if (found == all.end()) throw std::runtime_error("not on the screen: " + text);
    return *found;
  }

  static Colour colour_of(const Shown& shown) {
    // The cast to a reference throws std::bad_cast for a control that is not a text, so callers
    // must pass a text.
    return dynamic_cast<const Text_field&>(*shown.node).format().colour;
  }

  // The numbered message that is up, which is then closed.
  std::string message() {
    // The texts are read before the click, which takes the message away. The message is the last
    // of them because it lies on top.
    const Strings shown = texts();
    click("btn_ok.png");
    return shown.back();
  }
};

TEST_F(Creature_panels, MakeMonstersOneByOneOnTheCardOfTheirKind) {
  set_resources(10'000);
  const db_monster& kind = Monster::monster_base_arr[2];
  const int force = Dungeon::dungeon_force;
  open_roster();
  EXPECT_THAT(rows(), IsEmpty());
  click("btn_creature_create.jpg");
  EXPECT_TRUE(shows(row(1)) && shows(row(2)));
  EXPECT_EQ(count("new.png"), 0);

  click(row(2));
  sounds();
  click("btn_ok.png");
  // The second click comes when the first OK has been rising for about 20 ticks. After 30 more the
  // first is at about 50 and gone while the second, at about 30, remains; the last 20 ticks end
  // that one as well.
  tick(20);
  click("btn_ok.png");
  EXPECT_THAT(sounds(), ElementsAre("sud_manyhappen", "sud_manyhappen"));
  EXPECT_EQ(std::ranges::count(texts(), "OK"), 2);  // each rising from the button
  tick(30);
  EXPECT_EQ(std::ranges::count(texts(), "OK"), 1);
  tick(20);
  EXPECT_EQ(std::ranges::count(texts(), "OK"), 0);

  ASSERT_EQ(roster().count(), 2);
  EXPECT_EQ(roster()[2].sortt, 2);
  EXPECT_EQ(Main::get_r_value(Resource::bone), 10'000 - 2 * kind.bone);
  EXPECT_EQ(Main::get_r_value(Resource::soul), 10'000 - 2 * kind.soul);
  EXPECT_EQ(Main::get_r_value(Resource::resentment), 10'000 - 2 * kind.resentment);
  EXPECT_EQ(Main::get_r_value(Resource::food), 10'000);
  // Each new monster adds its kind's star to the force, so two of them add it twice.
  EXPECT_EQ(Dungeon::dungeon_force, force + 2 * kind.star);
  EXPECT_EQ(Main::monster_create, 2);

  // The first cancel closes the card and the second the grid, which uncovers the roster with its
  // new rows.
  click("btn_cancel.png");
  click("btn_cancel.png");
  EXPECT_THAT(rows(), ElementsAre(row(1), row(2)));
}

TEST_F(Creature_panels, PricesThatCannotBePaidAreRed) {
  const db_monster& kind = Monster::monster_base_arr[1];
  // The last check below needs a price of nothing, so this kind must cost no resentment.
  ASSERT_EQ(kind.resentment, 0);
  set_resources(0);
  // The purse holds exactly the price in bone, which is the edge case: having just enough must not
  // be red.
  Main::set_r_value(Resource::bone, kind.bone);
  open_kind(1);
  const auto colour_of_price = [&](int amount) {
    return colour_of(text_reading("x " + std::to_string(amount)));
  };
  EXPECT_EQ(colour_of_price(kind.bone), black);
  EXPECT_EQ(colour_of_price(kind.soul), Text::red);
  EXPECT_EQ(colour_of_price(0), black);  // none is needed
}

TEST_F(Creature_panels, QuickMakingMakesAtOnceAndKeepsTheCardOnlyForARefusal) {
  set_resources(10'000);
  Monster::monster_base_stat_arr[4] = {.can_use = true, .first_time = true};  // as research leaves it
  open_roster();
  click("btn_creature_create.jpg");
  EXPECT_EQ(count("new.png"), 1);
  // From here on a click on a kind makes it without stopping at its card.
  click("quick_make");
  EXPECT_FALSE(Main::monster_detail_on_yn);
  click(row(4));
  EXPECT_EQ(count("new.png"), 0);  // its card was open, if only for a moment
  click(row(1));
  EXPECT_EQ(roster().count(), 2);
  EXPECT_TRUE(shows("quick_make"));  // the grid is back

  // The grid stays open while the purse is emptied, so the refusal shows that the price is checked
  // at the click.
  set_resources(0);
  click(row(1));
  EXPECT_EQ(message(), Lang::text_hint_need_more_resource);
  EXPECT_TRUE(shows("abi_1"));  // the kind's card stays
  click("btn_cancel.png");
  EXPECT_TRUE(shows("quick_make"));
  EXPECT_EQ(roster().count(), 2);
}

TEST_F(Creature_panels, MakingIsRefusedWithoutThePriceOrWithAFullRoster) {
  struct Case {
    int purse;
    bool full;
    const std::string& hint;
  };
  // When both reasons apply, as in the third case, the missing price is the one that is named.
  for (const Case& refused : {Case{0, false, Lang::text_hint_need_more_resource},
                              Case{10'000, true, Lang::text_hint_no_more_creature},
                              Case{0, true, Lang::text_hint_need_more_resource}}) {
    SCOPED_TRACE(refused.hint);
    launch_game();
    add_monster();
    add_monster();
    set_resources(refused.purse);
    // The limit is brought down to the two monsters already there, which fills the roster without
    // adding more.
    if (refused.full) Monster::limit_monster = roster().count();
    open_kind(1);
    click("btn_ok.png");
    EXPECT_EQ(message(), refused.hint);
    EXPECT_EQ(roster().count(), 2);
    EXPECT_EQ(Main::get_r_value(Resource::bone), refused.purse);
    // The two staged monsters do not count as made, and neither does a refused attempt.
    EXPECT_EQ(Main::monster_create, 0);
  }
}

TEST_F(Creature_panels, PagesHoldNineRowsAndStopAtEitherEnd) {
  for (int made = 0; made < 9; ++made) add_monster();
  open_roster();
  EXPECT_EQ(rows().size(), 9U);
  sounds();
  click("btn_arrow_r.png");
  click("btn_arrow_l.png");
  EXPECT_THAT(sounds(), IsEmpty());
  EXPECT_TRUE(shows(row(1)));
  click("btn_cancel.png");

  // The tenth monster opens a second page. Row numbers run on across pages, so that page holds
  // creature_010 and not a new creature_001.
  add_monster();
  open_roster();
  click("btn_arrow_r.png");
  EXPECT_THAT(rows(), ElementsAre(row(10)));
  click("btn_arrow_r.png");
  EXPECT_THAT(rows(), ElementsAre(row(10)));
  click("btn_arrow_l.png");
  EXPECT_TRUE(shows(row(1)) && shows(row(9)));
}

TEST_F(Creature_panels, RowsShowTheMonsterAndWhereItStands) {
  station(add_monster(1, 3), {2, 1, 1}, 2);
  // The monster was added just now, so its position is the count.
  const int placed_no = Monster::monster_arr.count();
  add_monster(2).hp = 0;  // the roster may move as it grows, so the first is found again below
  const db_monster& placed = Monster::monster_arr[placed_no];
  const db_monster& dead = Monster::monster_arr.last();
  open_roster();
  // The place is written as floor, x and y.
  EXPECT_THAT(texts(), Contains(fmt::format("B2-1-1")));
  // A living monster is measured against full_hp, while a dead one, as the next check shows, has
  // its plain max_hp after the stroke.
  EXPECT_THAT(texts(), Contains(fmt::format("{}/{}", placed.hp, Monster::full_hp(placed))));
  EXPECT_THAT(texts(), Contains(fmt::format("0/{}", dead.max_hp)));
  // The second monster was not stationed, and a dash stands for its place.
  EXPECT_THAT(texts(), Contains("-"));

  // A dead monster is grey, and opens its card all the same.
  const auto grey = std::ranges::count_if(
      game().tree(), [](const Shown& one) { return one.text && colour_of(one) == Text::grey; });
  EXPECT_EQ(grey, 4);  // name, level, hit points and place
  click(row(2));
  EXPECT_TRUE(shows("btn_creature_revive.jpg"));
}

TEST_F(Creature_panels, TheFoodLineCountsStandingFarmsAgainstEveryMonstersStars) {
  Main::set_r_value(Resource::food, 150'000);
  for (const int x : {1, 2, 3}) build(Room_kind::farm, {2, x, 1});
  build(Room_kind::farm, {2, 4, 1});
  // A farm without hit points has fallen and must yield nothing.
  Dungeon::cell({2, 4, 1}).room_hp = 0;
  for (int made = 0; made < 4; ++made) add_monster(1).star = 5;
  roster()[4].hp = 0;  // the dead eat too
  open_roster();
  // The four monsters have 20 stars between them. The -5 holds only if the fallen farm is left out
  // and the dead monster is counted; a mistake in either would change it.
  EXPECT_THAT(texts(), Contains("150K(-5)"));
}

TEST_F(Creature_panels, HungryMonstersBlinkBetweenTheirBadgeAndFood) {
  add_monster().boss = 1;
  roster()[1].hungry_yn = true;
  add_monster().hungry_yn = true;
  add_monster().boss = 2;  // never hungry
  open_roster();
  // Two rows have a badge, the first and the third. On a food turn the first gives way to food and
  // the third keeps its badge, so one badge is left. The second row has no badge but shows food as
  // well, which makes two food pictures besides the one in the food line.
  const auto badges = [&] { return count("boss_last.png") + count("boss_general.png"); };
  const int food_line = 1;
  const auto shows_badges = [&] { return badges() == 2 && count("food.png") == food_line; };
  const auto shows_food = [&] { return badges() == 1 && count("food.png") == food_line + 2; };
  EXPECT_TRUE(shows_badges());
  // A turn lasts 36 ticks. Counted from the opening, food shows at 72 and 144 ticks and the badges
  // at 36 and 108.
  tick(36);
  EXPECT_TRUE(shows_badges()) << "the first turn keeps the badges";
  tick(36);
  EXPECT_TRUE(shows_food());
  tick(36);
  EXPECT_TRUE(shows_badges());
  tick(36);
  EXPECT_TRUE(shows_food());

  click(row(1));
  click("btn_cancel.png");
  EXPECT_TRUE(shows_badges()) << "a board drawn anew shows the badges";
  // The count goes on from 144 and is not started again by the new board: at 180 ticks the badges
  // are due, and at 216 the food.
  tick(36);
  EXPECT_TRUE(shows_badges()) << "and the turns run on";
  tick(36);
  EXPECT_TRUE(shows_food());
}

TEST_F(Creature_panels, ReviveAtOnceForAPriceThatLevelsRaise) {
  // The reference is used to the end of the test, so no monster may be added after this line: a
  // growing roster may move its monsters.
  db_monster& monster = station(add_monster(1, 4), {2, 1, 1});
  monster.hp = 0;
  // A dead monster does not hold its slot, so the staging has to clear the flag along with the hit
  // points. Reviving sets it again.
  Dungeon::cell({2, 1, 1}).have_monster_yn_arr[1] = false;
  const Cost cost = instant_revival_cost(monster);
  // At level 4 the price in bone is twice what the monster's own record says.
  EXPECT_EQ(cost.bone, round_half_up(monster.bone * 2.0));

  set_resources(0);
  open_roster();
  click(row(1));
  // The prices lie on the card itself, red for what is short.
  const Rect card = area_of("big_board.jpg");
  for (const int amount : {cost.bone, cost.soul}) {
    const Shown price = text_reading("x " + std::to_string(amount));
    // Cutting the price's area to the card changes nothing only if the whole price lies inside the
    // card.
    EXPECT_EQ(price.area.cut_to(card), price.area) << amount;
    EXPECT_EQ(colour_of(price), Text::red) << amount;
  }
  click("btn_creature_revive.jpg");
  EXPECT_EQ(message(), Lang::text_hint_need_more_resource);
  EXPECT_EQ(monster.hp, 0);

  // Each resource is set to exactly its price, first all to the bone and then the other two to
  // their own, so success also shows that just enough will do.
  set_resources(cost.bone);
  Main::set_r_value(Resource::soul, cost.soul);
  Main::set_r_value(Resource::resentment, cost.resentment);
  sounds();
  click("btn_creature_revive.jpg");
  EXPECT_THAT(sounds(), ElementsAre("sud_manyhappen"));
  EXPECT_EQ(monster.hp, Monster::full_hp(monster));
  EXPECT_TRUE(Dungeon::cell({2, 1, 1}).have_monster_yn_arr[1]);
  EXPECT_EQ(Main::get_r_value(Resource::bone), 0);
  EXPECT_FALSE(shows("btn_creature_revive.jpg"));
  EXPECT_FALSE(shows("btn_ok.png"));  // browsing offers nothing else
}

// On a low screen the card comes down, so that its bin, above the board, leaves the tool bar's buttons
// readable, and its own buttons stay on the screen.
TEST_F(Creature_panels, TheCardsBinClearsTheToolBarOnTheLowestScreen) {
  launch_game({.screen = {800, 450}});
  add_monster();
  open_roster();
  click(row(1));
  const Rect bin = area_of("delete");
  // The bin may cover the lower half of the button; its top must lie below the button's middle.
  EXPECT_GT(bin.y, area_of("btn_research.jpg").centre().y);
  EXPECT_LE(area_of("btn_cancel.png").bottom(), 450);
}

TEST_F(Creature_panels, DeletingIsForGoodAfterAQuestion) {
  add_monster(1, 3);
  station(add_monster(2, 2), {2, 1, 1});
  add_monster(1);
  // Positions shift on deletion, so the last monster is recognised by its no.
  const int no_of_last = roster()[3].no;
  const int force = Dungeon::dungeon_force;
  open_roster();
  click(row(2));
  // lays_dark_cover clicks the control itself, which is why the question is already up for the
  // cancel below.
  EXPECT_TRUE(lays_dark_cover("delete"));
  click("btn_cancel.png");
  EXPECT_EQ(roster().count(), 3);
  EXPECT_TRUE(shows("delete"));

  click("delete");
  sounds();
  click("btn_ok.png");
  EXPECT_THAT(sounds(), ElementsAre("sud_system"));
  ASSERT_EQ(roster().count(), 2);
  // The third monster has moved up into the gap.
  EXPECT_EQ(roster()[2].no, no_of_last);
  // The deleted monster was of level 2 and takes twice its star with it. The star is read from the
  // first monster, so kinds 1 and 2 must have the same one for this check to hold.
  EXPECT_EQ(Dungeon::dungeon_force, force - 2 * roster()[1].star);
  EXPECT_FALSE(Dungeon::cell({2, 1, 1}).have_monster_yn_arr[1]);
  EXPECT_THAT(rows(), ElementsAre(row(1), row(2)));
}

TEST_F(Creature_panels, TheLastMonsterOfAPageLeavesThePageEmpty) {
  for (int made = 0; made < 10; ++made) add_monster();
  open_roster();
  click("btn_arrow_r.png");
  click(row(10));
  click("delete");
  click("btn_ok.png");
  // The panel stays on its second page although nine monsters need just one, and the left arrow
  // still leads back to them.
  EXPECT_THAT(rows(), IsEmpty());
  click("btn_arrow_l.png");
  EXPECT_EQ(rows().size(), 9U);
}

TEST_F(Creature_panels, ANameIsKeptAsItWasTyped) {
  add_monster();
  const std::string old_name = roster()[1].namee;
  open_roster();
  click(row(1));
  EXPECT_TRUE(lays_dark_cover("btn_rename.png"));
  game().type("小綠");
  // Cancelling throws away what was typed and leaves the old name.
  click("btn_cancel.png");
  EXPECT_EQ(roster()[1].namee, old_name);
  EXPECT_TRUE(shows("delete"));  // the card is back

  click("btn_rename.png");
  // Outer spaces, tags and entities must survive both in the record and on the screen, so nothing
  // may trim the name or read it as markup.
  game().type(" 小綠 <b>&amp;</b> ");
  game().key(Key::enter);
  tick();
  EXPECT_EQ(roster()[1].namee, " 小綠 <b>&amp;</b> ");
  EXPECT_THAT(texts(), Contains(" 小綠 <b>&amp;</b> "));

  click("btn_rename.png");
  click("btn_ok.png");  // the box starts empty
  // An empty name is accepted, not refused or replaced by the old one.
  EXPECT_EQ(roster()[1].namee, "");
}

TEST_F(Creature_panels, ALongNameIsCutOffInItsColumn) {
  const std::string name(80, 'W');
  add_monster().namee = name;
  open_roster();
  const Shown shown = text_reading(name);
  EXPECT_TRUE(shown.clipped);
  // The sum is 440, the right edge of the name's column measured from the left of the row.
  EXPECT_LE(shown.area.right(), area_of(row(1)).x + 8 + 50 + 42 + 56 + 284);
  // The cut name must be the only text on the board that does not fit.
  EXPECT_THAT(spoilt_texts(), ElementsAre(name));
}

TEST_F(Creature_panels, TalentsWakeAtLevelsTenAndTwenty) {
  // The limit is raised before monsters of level 20 are added.
  Monster::lv_limit = 30;
  // The levels lie on either side of the two thresholds: 9 and 10, then 19 and 20.
  for (const int lv : {9, 10, 19, 20}) add_monster(1, lv);
  const auto talents_shown = [&](int index) {
    open_roster();
    click(row(index));
    int shown = 0;
    // Asks for all the monster's talents, sleeping ones included, so the sum tells what the card
    // shows and not what the monster has.
    for (const int talent : roster()[index].talent_arr) shown += count(fmt::format("talent_{:03}", talent));
    click("btn_cancel.png");
    click("btn_cancel.png");
    return shown;
  };
  EXPECT_EQ(talents_shown(1), 0);
  EXPECT_EQ(talents_shown(2), 1);
  EXPECT_EQ(talents_shown(3), 1);
  EXPECT_GE(talents_shown(4), 2);
}

TEST_F(Creature_panels, PhonesAskForARatingAsTheReputationGrows) {
  launch_game({.platform = Platform::android});
  Dungeon::dungeon_reputation = 250;
  open_roster();
  EXPECT_EQ(Main::sp_event_arr[Special_event::rate_prompt_stage], 1);
  EXPECT_TRUE(shows("btn_creature_create.jpg"));  // the prompt lies over the roster's board, which stays
  // The prompt's cover is the topmost one and is much fainter than a full board would need.
  EXPECT_EQ(covers().back(), 0.1);
  const std::size_t prompt_cover = covers().size();
  click("btn_cancel.png");
  // Cancelling the prompt counts as an answer.
  EXPECT_TRUE(Main::rank_yn);
  EXPECT_EQ(covers().size(), prompt_cover - 1);
  EXPECT_TRUE(shows("btn_creature_create.jpg"));
  click("btn_creature_create.jpg");
  click("btn_cancel.png");
  // Passing through the grid and back at the same reputation does not move the stage on, so the
  // player is not asked twice.
  EXPECT_EQ(Main::sp_event_arr[Special_event::rate_prompt_stage], 1);

  launch_game();
  Dungeon::dungeon_reputation = 250;
  open_roster();
  // The same reputation on the default platform asks for nothing.
  EXPECT_EQ(Main::sp_event_arr[Special_event::rate_prompt_stage], 0);
}

constexpr Place room{2, 4, 2};  // on the floor that a new game shows

// Opens the roster for slot `slot` of the room at `place`, which has been built.
void Creature_panels::choose_for_slot(Place place, int slot) {
  // The room was built directly in the dungeon, so the map needs a tick to show it before it can
  // be clicked.
  tick();
  click(fmt::format("area_{}_{}", place.x, place.y));
  // The row and its clear button carry the same name: the row lies beneath, and reaches further left.
  const std::string name = fmt::format("order_{}", slot);
  const std::vector<Shown> shown = game().tree();
  // What lies beneath comes earlier in the tree, so the first match is the row and not its button.
  const auto row = std::ranges::find(shown, name, &Shown::name);
  if (row == shown.end()) throw std::runtime_error("not on the screen: " + name);
  // Aims 100 units in from the row's left edge, clear of the button at its other end.
  click_at({row->visible.x + 100, row->visible.centre().y});
}

TEST_F(Creature_panels, AMonsterChosenForASlotTakesItFromItsHolder) {
  build(Room_kind::double_monster_room, room);
  db_monster& holder = station(add_monster(1, 5), room, 1);
  // Half health makes it visible whether losing the slot keeps the share of hit points.
  holder.hp = holder.max_hp / 2;
  add_monster(2, 3);
  choose_for_slot(room, 1);
  EXPECT_TRUE(shows("btn_creature_create.jpg") && shows("btn_creature_synthesis.jpg"));
  click(row(2));
  sounds();
  click("btn_ok.png");
  EXPECT_THAT(sounds(), ElementsAre("sud_system"));

  EXPECT_FALSE(shows("area_mark.png"));  // the roster and the area panel have closed
  EXPECT_FALSE(shows(row(1)));
  const db_monster& chosen = roster()[2];
  EXPECT_EQ(place_of(chosen), room);
  EXPECT_EQ(chosen.at_order, 1);
  EXPECT_EQ(chosen.hp, Monster::full_hp(chosen));
  EXPECT_FALSE(roster()[1].placed());
  // full_hp is asked after the move, so it is the figure for a monster without a room. The holder
  // had half its hit points in the room and must have half of the new figure now.
  EXPECT_EQ(roster()[1].hp, round_half_up(Monster::full_hp(roster()[1]) / 2.0));
  EXPECT_TRUE(Dungeon::cell(room).have_monster_yn_arr[1]);
}

TEST_F(Creature_panels, ADeadMonsterMustBeRevivedBeforeItCanBePlaced) {
  build(Room_kind::monster_room, room);
  add_monster(1, 2).hp = 0;
  set_resources(10'000);
  choose_for_slot(room, 1);
  click(row(1));
  // The card offers only revival at first. Once the monster lives, the same card gains its OK
  // button and can be used without being opened again.
  EXPECT_FALSE(shows("btn_ok.png"));
  click("btn_creature_revive.jpg");
  click("btn_ok.png");
  EXPECT_EQ(place_of(roster()[1]), room);
  EXPECT_TRUE(Dungeon::cell(room).have_monster_yn_arr[1]);
}

TEST_F(Creature_panels, ATrainingRoomTrainsWhoeverWasPlacedInItLast) {
  constexpr Place gym{2, 5, 2};
  build(Room_kind::training, gym);
  build(Room_kind::monster_room, room);
  add_monster();
  const db_facility& training = facilities_at(gym).front();
  choose_for_slot(gym, 1);
  click(row(1));
  click("btn_ok.png");
  // The room remembers its trainee by no, not by position, so other changes to the roster do not
  // mislead it.
  EXPECT_EQ(training.target_no, roster()[1].no);

  choose_for_slot(room, 1);
  click(row(1));
  click("btn_ok.png");
  // Taking a slot elsewhere ends the training: the target goes back to 0, the room stops running
  // and its slot is free.
  EXPECT_EQ(training.target_no, 0);
  EXPECT_FALSE(training.running_yn);
  EXPECT_FALSE(Dungeon::cell(gym).have_monster_yn_arr[1]);

  choose_for_slot(gym, 1);
  click(row(1));
  click("btn_ok.png");
  open_roster();
  click(row(1));
  // Deleting the trainee must clear the room in the same way, or the room would go on pointing at
  // a monster that no longer exists.
  click("delete");
  click("btn_ok.png");
  EXPECT_EQ(training.target_no, 0);
  EXPECT_FALSE(Dungeon::cell(gym).have_monster_yn_arr[1]);
}

TEST_F(Creature_panels, TutorialsComeWithTheRosterOnlyWhenMonstersAreMadeOrPlaced) {
  launch_game({}, {});
  build(Room_kind::monster_room, room);
  // Marks every tutorial as seen and then reopens the two under test, so that no other one can
  // come up and be counted.
  for (int& shown : Main::new_event_arr) shown = 1;
  Main::new_event_arr[Tutorial::roster_opened] = 0;
  Main::new_event_arr[Tutorial::roster_opened_to_place] = 0;
  read_tutorials();  // the first, which came with the game

  choose_for_slot(room, 1);  // with no monster to place
  EXPECT_EQ(read_tutorials(), 3);
  // With nobody to place, the roster's general tutorial came instead, and the one about placing is
  // kept for a later visit.
  EXPECT_EQ(Main::new_event_arr[Tutorial::roster_opened_to_place], 0);
  click("btn_cancel.png");

  add_monster();
  choose_for_slot(room, 1);
  EXPECT_EQ(read_tutorials(), 6);
  EXPECT_EQ(Main::new_event_arr[Tutorial::roster_opened_to_place], 1);
}

TEST_F(Creature_panels, ForATitleTheRosterOnlyChooses) {
  launch_game({}, {});
  for (int& shown : Main::new_event_arr) shown = 1;
  // Left unseen on purpose: the check for no tutorial below would prove nothing if this one had
  // already been shown.
  Main::new_event_arr[Tutorial::roster_opened] = 0;
  // Keeps the promotion panel from explaining itself before the roster can be opened.
  Main::sp_event_arr[Special_event::promotion_explained] = 1;
  read_tutorials();
  add_monster().hp = 0;
  click("btn_function.jpg");
  click("btn_promotion.jpg");
  click("promotion_1");
  EXPECT_FALSE(shows("tutorial"));
  EXPECT_FALSE(shows("btn_creature_create.jpg") || shows("btn_creature_synthesis.jpg"));
  click(row(1));
  EXPECT_TRUE(shows("btn_creature_revive.jpg"));
  EXPECT_FALSE(shows("btn_ok.png"));
}

TEST_F(Creature_panels, AbilitiesAndTalentsExplainThemselves) {
  // Level 10 wakes the first talent, so the card has one to click.
  const db_monster& monster = add_monster(1, 10);
  const db_monster_talent& talent = Monster::monster_talent_arr[monster.talent_arr[1]];
  open_roster();
  click(row(1));
  click("abi_2");
  EXPECT_TRUE(shows_text(Lang::text_abi_atk));
  click("btn_ok.png");
  click(fmt::format("talent_{:03}", talent.no));
  // The explanation lies on top, so its text is the last one, and it begins with the talent's
  // name.
  EXPECT_THAT(texts().back(), testing::StartsWith(talent.namee + ": "));
}

// Every panel, full and empty, at both screen sizes and in every language.
TEST_F(Creature_panels, NothingOfOursIsClipped) {
  for (const char* locale : {"en", "zh-TW", "zh-CN"}) {
    for (const Size size : {Size{800, 450}, Size{1280, 768}}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", locale, size.width, size.height));
      launch_game({.screen = size, .locale = locale});
      // Amounts of nine digits try the widest numbers the resource texts are given here.
      set_resources(999'999'999);
      const auto check = [&](const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_THAT(spoilt_texts(), IsEmpty());
      };
      open_roster();
      check("empty roster");
      click("btn_creature_create.jpg");
      check("grid");
      click(row(1));
      check("kind card");
      // One cancel each for the card, the grid and the roster, so that the next part starts from
      // the map.
      click("btn_cancel.png");
      click("btn_cancel.png");
      click("btn_cancel.png");

      Monster::lv_limit = 30;
      // With every kind usable the grid runs to a second page.
      for (auto& kind : Monster::monster_base_stat_arr) kind.can_use = true;
      // Spreads the nine over a square of three by three places: the first goes to x 1, y 1, the
      // sixth to x 3, y 2 and the ninth to x 3, y 3.
      for (int made = 0; made < 9; ++made) station(add_monster(26, 30), {2, made % 3 + 1, made / 3 + 1});
      // The first three rows each get a look of their own: a boss's badge, a title, and death.
      roster()[1].boss = 1;
      grant_title(roster()[2], 2);
      roster()[3].hp = 0;
      roster()[3].lv = 30;
      open_roster();
      check("full roster");
      click("btn_creature_create.jpg");
      check("full grid");
      click("btn_arrow_r.png");
      check("second page of the grid");
      click("btn_cancel.png");
      click(row(2));
      check("card");
      click("btn_cancel.png");
      click(row(3));
      check("card of a dead monster");
      click("delete");
      check("delete");
      // Returns to the dead monster's card, from which the name box is opened next. That box may
      // stay open, since the next round launches a new game.
      click("btn_cancel.png");
      click("btn_rename.png");
      check("rename");
    }
  }
}

}  // namespace
}  // namespace tarnwick
