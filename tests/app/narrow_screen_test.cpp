/*
 * Opens the game's panels and cards by clicks, in each language and screen size, and expects
 * spoilt_texts() and texts_off_their_boards() to find nothing. The panel test launches the game
 * anew for each entry of panels(), so nothing that one panel opened or changed on the screen is in
 * the way of the next. The card test launches once and walks through whole lists, so it must click
 * its way back out of each. Full cases pass through fill(), which writes the game's state directly
 * instead of playing for it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "catalogue/equipment.hpp"
#include "catalogue/room.hpp"
#include "menu/data.hpp"
#include "shell/lang.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "world/dungeon.hpp"
#include "world/items.hpp"
#include "world/titles.hpp"

namespace tarnwick {
namespace {

using testing::IsEmpty;

// fill() builds the room here, and the way named "lair" clicks it.
constexpr Place lair{2, 3, 2};

// One run's parameter: start() makes a launch of it, and case_name() the end of the test's name.
struct Screen_case {
  const char* locale;
  bool full;
  Size screen{800, 450};
};

// Every panel on the narrowest screen and on the one that the layout was drawn for, in each language, with
// nothing in it and with as much as it holds.
class Narrow_screen : public Screen_test, public testing::WithParamInterface<Screen_case> {
 protected:
  // `panel` names the way in a failure's trace. `open` begins on the play screen of a fresh launch
  // and leaves its panel up; it captures the fixture, so it must not outlive the test.
  struct Panel_way {
    const char* panel;
    std::function<void()> open;
  };

  // Called many times in one test. fill() follows the launch because it works on the state of a
  // running game.
  void start() {
    launch_game({.platform = Platform::desktop, .screen = GetParam().screen, .locale = GetParam().locale});
    if (GetParam().full) fill();
  }

  // Big numbers; more than a page of strong monsters, two of them in a lair with an item, and five with
  // titles; every item owned, and every room and kind on offer.
  static void fill() {
    // Nine digits, and still within a 32-bit int, which ends at 2,147,483,647.
    set_resources(987'654'321);
    Monster::lv_limit = 100;
    // One monster of each kind, in order. The lines below and the ways in panels() count on the
    // numbers: 1 and 2 go into the lair, and 3 is the one that dies.
    for (int kind = 1; kind <= 12; ++kind) add_monster(kind, 99);
    // Title n goes to monster n, so there may be no more titles than the twelve monsters made
    // above.
    for (int title = 1; title <= title_count; ++title) grant_title(Monster::monster_arr[title], title);
    for (int eq = 1; eq <= Equipment::eq_arr.count(); ++eq) own_item(eq);
    // Set by hand, in place of the research that would unlock them; without it the lists would
    // offer fewer cards.
    for (auto& kind : Monster::monster_base_stat_arr) kind.can_use = true;
    for (auto& room : Room::area_stat_arr) room.can_use = true;
    // The room must stand before the monsters take its slots 1 and 2 and the item is laid in it.
    build(Room_kind::double_monster_room, lair);
    station(Monster::monster_arr[1], lair, 1);
    station(Monster::monster_arr[2], lair, 2);
    place_item(2, lair);
  }

  // Away from its centre, where an adventurer may stand and take the click for itself.
  void click_area(Place place) {
    tick();
    // The name holds x and y but no floor, so the tile clicked is the one on the floor now shown.
    const Rect tile = area_of(fmt::format("area_{}_{}", place.x, place.y));
    click_at({tile.x + 15, tile.y + 15});
  }

  void open_roster() {
    click("btn_function.jpg");
    click("btn_creature.jpg");
  }

  void open_menu_page(const std::string& entry) {
    click("btn_menu.jpg");
    click_text(entry);
  }

  // In an empty case this runs before the first launch, so nothing outside the lambdas may read
  // the game. The menu's words are looked up only when a way is run, and are then in the language
  // that start() has loaded.
  std::vector<Panel_way> panels() {
    const bool full = GetParam().full;
    std::vector<Panel_way> ways{
        {"build menu", [this] { click("btn_build.jpg"); }},
        {"build menu, support", [this] { click("btn_build.jpg"), click("tab2"); }},
        {"build menu, passages", [this] { click("btn_build.jpg"), click("tab3"); }},
        {"room card", [this] { click("btn_build.jpg"), click("room_003"); }},
        {"build defaults", [this] { click("btn_build.jpg"), click("btn_setup.png"); }},
        {"throne", [this] { click_area(Dungeon::throne_place()); }},
        {"trap",
         [this] {
           // A new game already has its trap here, so the way works in an empty game too.
           click_area({2, 2, 2});
         }},
        {"kennel",
         [this] {
           click_area({2, 1, 3});
         }},
        {"kennel panel",
         [this] {
           click_area({2, 1, 3}), click("doggy.png");
         }},
        {"item list", [this] { click("btn_function.jpg"), click("btn_item.png"); }},
        {"item card", [this] { click("btn_function.jpg"), click("btn_item.png"), click("equip_001"); }},
        {"roster", [this] { open_roster(); }},
        {"kinds", [this] { open_roster(), click("btn_creature_create.jpg"); }},
        {"kind card", [this] { open_roster(), click("btn_creature_create.jpg"), click("creature_001"); }},
        {"synthesis", [this] { open_roster(), click("btn_creature_synthesis.jpg"); }},
        {"titles", [this] { click("btn_function.jpg"), click("btn_promotion.jpg"); }},
        {"titles, after their word",
         [this] { click("btn_function.jpg"), click("btn_promotion.jpg"), click("btn_ok.png"); }},
        {"ranking", [this] { click("btn_function.jpg"), click("btn_ranking.jpg"); }},
        {"research, rooms", [this] { click("btn_research.jpg"), click("sort1"), click("item001"); }},
        {"research, kinds", [this] { click("btn_research.jpg"), click("sort2"), click("item001"); }},
        {"research, upgrades", [this] { click("btn_research.jpg"), click("sort3"), click("item001"); }},
        {"menu", [this] { click("btn_menu.jpg"); }},
        {"settings", [this] { open_menu_page(Lang::text_menu_msg); }},
        {"volume", [this] { open_menu_page(Lang::text_menu_music); }},
        {"language", [this] { open_menu_page(Lang::text_menu_lang); }},
        {"window size", [this] { open_menu_page(Lang::text_menu_video); }},
        {"to the title", [this] { open_menu_page(Lang::text_menu_menu); }},
        {"exit", [this] { open_menu_page(Lang::text_menu_exit); }},
        {"about", [this] { open_menu_page(Lang::text_menu_about); }},
        {"save", [this] { open_menu_page(Lang::text_menu_save); }},
        {"load",
         [this, full] {
           open_menu_page(Lang::text_menu_load);
           // Exactly one of the two must be true: an empty case must show the bare "1. ", and a
           // full case must not, because the test has saved a game in the slots beforehand.
           EXPECT_NE(shows_text("1. "), full);  // as a slot with no game shows
         }},
    };
    // These ways click on monsters, the lair or a second page, which an empty game lacks.
    if (full) {
      ways.push_back({"lair", [this] { click_area(lair); }});
      ways.push_back({"monster card", [this] { open_roster(), click("creature_001"); }});
      ways.push_back({"dead monster's card", [this] {
                        // Done before the roster opens, so that the card is made for a monster
                        // already dead. Number 3 is one that fill() left without a room.
                        Monster::monster_arr[3].hp = 0;
                        open_roster(), click("creature_003");
                      }});
      ways.push_back(
          {"rename box", [this] { open_roster(), click("creature_001"), click("btn_rename.png"); }});
      ways.push_back({"delete question", [this] { open_roster(), click("creature_001"), click("delete"); }});
      ways.push_back({"synthesis question", [this] {
                        open_roster(), click("btn_creature_synthesis.jpg");
                        click("creature_001"), click("creature_002");
                      }});
      ways.push_back({"roster, second page", [this] { open_roster(), click("btn_arrow_r.png"); }});
    }
    return ways;
  }
};

TEST_P(Narrow_screen, NoTextOfOursIsSpoilt) {
  if (GetParam().full) {  // every slot of the save and load pages, for the launches to come
    start();
    // The saves must outlast the launches in the loop below, where the load page looks for them.
    for (const int slot : {0, 1, 2, 3, 4}) ASSERT_TRUE(Data::Save_game(slot));
  }
  const std::vector<Panel_way> ways = panels();
  for (const Panel_way& way : ways) {
    // Names the panel in each failure. The checks below are EXPECTs, so a bad panel does not keep
    // the later ones from being checked.
    SCOPED_TRACE(way.panel);
    start();
    way.open();
    tick(30);  // past whatever rises or fades in
    EXPECT_THAT(spoilt_texts(), IsEmpty());
    EXPECT_THAT(texts_off_their_boards(), IsEmpty());
  }
}

// The cards are the same whatever the game holds, but only a full game opens them all.
class Narrow_cards : public Narrow_screen {};

// Every card that a list opens, one after another, keeps its words whole and on its board.
TEST_P(Narrow_cards, EveryCardKeepsItsWordsOnItsBoard) {
  start();
  const auto check_card = [&](const std::string& card) {
    SCOPED_TRACE(card);
    EXPECT_THAT(spoilt_texts(), IsEmpty());
    EXPECT_THAT(texts_off_their_boards(), IsEmpty());
    // The texts above the card's board are its own.
    const std::vector<Shown> all = game().tree();
    // Searched from the end, because what lies on top comes last: the board found is that of the
    // card just opened, not one of a panel beneath it.
    const auto board = std::find_if(all.rbegin(), all.rend(),
                                    [](const Shown& shown) { return shown.picture == "big_board.jpg"; });
    // Leaves only this lambda, before the missing board is used; the walk through the list goes
    // on.
    ASSERT_NE(board, all.rend());
    // base() of a reverse iterator is the element after the one it stands for: with the board at
    // index 6 of 10, the loop sees 7, 8 and 9.
    for (auto shown = board.base(); shown != all.end(); ++shown) {
      if (!shown->text) continue;
      EXPECT_LE(shown->area.bottom(), board->area.bottom()) << *shown->text;
      EXPECT_LE(shown->area.right(), board->area.right()) << *shown->text;
    }
  };
  // Clicks each entry of a paged list whose names start with `prefix`, checks the card, and goes back if
  // it must.
  const auto each_entry = [&](const std::string& prefix, const std::string& back) {
    Strings done;
    // Goes on until a pass finds no new name. On the last page the arrow may be gone or lead
    // nowhere; the next pass then finds only names in `done` and ends the loop. This needs names
    // that differ from page to page.
    for (bool turned = true; turned;) {
      turned = false;
      // The names are gathered before the first click, since each click changes what the screen
      // shows.
      Strings entries;
      for (const Shown& shown : game().tree()) {
        if (shown.name.starts_with(prefix) && std::ranges::count(done, shown.name) == 0) {
          entries.push_back(shown.name);
        }
      }
      for (const std::string& entry : entries) {
        click(entry);
        check_card(entry);
        if (!back.empty()) click(back);
        done.push_back(entry);
        turned = true;
      }
      if (turned && shows("btn_arrow_r.png")) click("btn_arrow_r.png");
    }
    return done.size();
  };

  click("btn_build.jpg");
  std::size_t rooms = 0;
  for (const char* tab : {"tab1", "tab2", "tab3"}) {
    click(tab);
    // Each call starts with an empty `done`, so the tabs are counted separately and added up.
    rooms += each_entry("room_", "btn_cancel.png");
  }
  // A floor for the count: a walk that found no entries would otherwise pass without checking a
  // card.
  EXPECT_GE(rooms, 60U);
  click("btn_return.jpg");

  click("btn_function.jpg");
  click("btn_item.png");
  // Exact, because fill() owns every item of the catalogue and each name is counted once.
  EXPECT_EQ(each_entry("equip_", "btn_cancel.png"), static_cast<std::size_t>(Equipment::eq_arr.count()));
  click("btn_cancel.png");

  open_roster();
  click("btn_creature_create.jpg");
  EXPECT_GE(each_entry("creature_", "btn_cancel.png"), 12U);
  // Two panels are open, the kinds above the roster, and each takes its own cancel.
  click("btn_cancel.png");
  click("btn_cancel.png");

  click("btn_research.jpg");
  std::size_t researches = 0;
  for (const char* tab : {"sort1", "sort2", "sort3"}) {
    click(tab);
    researches += each_entry("item", "");  // the card stands beside the list
  }
  EXPECT_GE(researches, 40U);
}

// Two screens by three languages give 6 full cases, and `empty_too` doubles them to 12.
std::vector<Screen_case> screen_cases(bool empty_too) {
  std::vector<Screen_case> cases;
  for (const Size screen : {Size{800, 450}, Size{1280, 768}}) {
    for (const char* locale : {"en", "zh-TW", "zh-CN"}) {
      if (empty_too) cases.push_back({locale, false, screen});
      cases.push_back({locale, true, screen});
    }
  }
  return cases;
}

// GoogleTest takes only letters, digits and underscores in a name, and each must be unique:
// "zh-TW", full, at 800 by 450 becomes "zh_TW_full_800x450".
std::string case_name(const testing::TestParamInfo<Screen_case>& param) {
  std::string name = fmt::format("{}{}_{}x{}", param.param.locale, param.param.full ? "_full" : "_empty",
                                 param.param.screen.width, param.param.screen.height);
  std::ranges::replace(name, '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Languages, Narrow_screen, testing::ValuesIn(screen_cases(true)), case_name);
INSTANTIATE_TEST_SUITE_P(Languages, Narrow_cards, testing::ValuesIn(screen_cases(false)), case_name);

}  // namespace
}  // namespace tarnwick
