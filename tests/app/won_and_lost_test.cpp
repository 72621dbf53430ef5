#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/room.hpp"
#include "research/research.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "support/books.hpp"
#include "support/screen_test.hpp"
#include "world/dungeon.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

// The second floor, which a new game shows: the stairs down from the entrance come out at its top right,
// at (5, 1), and the throne and the core lie at the foot of its first column.
constexpr int floor = 2;
constexpr Place core{floor, 1, 5};

constexpr int farm_research = 51;  // and 49 before it
constexpr int double_speed = 2;

std::string area(Place place) {
  return fmt::format("area_{}_{}", place.x, place.y);
}

// A player who knows the buttons, and plays by clicks alone.
class Whole_game : public Screen_test {
 protected:
  // Through the build menu: the room's card, then each place on the map; and out of the menu again.
  void order(Room_kind kind, std::initializer_list<Place> places) {
    click("btn_build.jpg");
    click(fmt::format("tab{}", Room::area_arr[kind].sortt));
    click(fmt::format("room_{:03}", number_of(kind)));
    click("btn_ok.png");
    for (const Place place : places) click(area(place));
    click("btn_return.jpg");
  }

  // Makes `count` monsters of the first kind on its card, and closes all that it opened.
  void make_monsters(int count) {
    click("btn_function.jpg");
    click("btn_creature.jpg");
    click("btn_creature_create.jpg");
    click("creature_001");
    for (int made = 0; made < count; ++made) click("btn_ok.png");
    while (shows("btn_cancel.png")) click("btn_cancel.png");
  }

  // Through the area panel's first slot and the roster that it opens.
  void station(int monster, Place place) {
    click(area(place));
    // The row and its clear button carry the same name: the row lies beneath, and reaches further left.
    const std::vector<Shown> shown = game().tree();
    const auto row = std::ranges::find(shown, std::string("order_1"), &Shown::name);
    if (row == shown.end()) throw std::runtime_error("not on the screen: order_1");
    click_at({row->visible.x + 100, row->visible.centre().y});
    click(fmt::format("creature_{:03}", monster));
    click("btn_ok.png");
  }

  // On the research panel, which is open: its room tab, the page and the cell of research `no`, and OK.
  void research_room(int no) {
    click(fmt::format("sort{}", static_cast<int>(Research_sort::room)));
    const List<Research_item> items = Research::offered(Research_sort::room);
    const int position = items.find([no](const Research_item& item) { return item.no == no; });
    ASSERT_GT(position, 0) << "not on offer: " << no;
    while (!shows(fmt::format("item{:03}", position))) click("btn_arrow_r.png");
    click(fmt::format("item{:03}", position));
    click("btn_research_check.jpg");
  }

  // Runs the game at double speed until `done`, for at most `days`. A banner pauses the game; once it has
  // gone, the player starts it again.
  bool play_until(const std::function<bool()>& done, int days) {
    for (int tick = 0; tick < days * Main::game_timer_day / double_speed; ++tick) {
      if (done()) return true;
      if (!Main::speed_run_yn && !shows("defend_logo.png")) set_speed(double_speed);
      game().tick();
    }
    return done();
  }

  static bool built(Place place, Room_kind kind) { return Dungeon::cell(place).area_sort == kind; }
};

// A defence of traps and monsters, fed from a farm, kills the adventurers that the goal asks for.
TEST_F(Whole_game, ADefendedDungeonReachesItsGoal) {
  constexpr int kills_asked = 10;
  New_game_settings settings = without_tutorials();
  settings.setting_game_goal_arr = {Goal::adv_kill, Goal::none, Goal::none};
  settings.setting_game_goal_num_arr = {kills_asked, 0, 0};
  launch_game({.screen = {1280, 768}}, settings);

  const Place farm{floor, 3, 3};
  const List<Place> monster_rooms{{floor, 4, 1}, {floor, 5, 2}};  // the ways out of the stairs
  order(Room_kind::monster_room, {monster_rooms[1], monster_rooms[2]});
  order(Room_kind::trap, {{floor, 3, 1}, {floor, 4, 2}});
  click("btn_research.jpg");
  research_room(49);
  research_room(farm_research);
  click("btn_cancel.png");
  order(Room_kind::farm, {farm});
  make_monsters(2);
  ASSERT_EQ(Monster::monster_arr.count(), 2);

  EXPECT_TRUE(play_until(
      [&] {
        return built(monster_rooms[1], Room_kind::monster_room) &&
               built(monster_rooms[2], Room_kind::monster_room);
      },
      2));
  set_speed(0);
  for (int monster = 1; monster <= 2; ++monster) station(monster, monster_rooms[monster]);
  for (const db_monster& monster : Monster::monster_arr) EXPECT_TRUE(monster.placed());

  EXPECT_TRUE(play_until([] { return Main::make_goal_stat == Goal_stat::announced; }, 30));
  tick();
  EXPECT_TRUE(shows_text(Lang::text_goal_completed));
  EXPECT_GE(Main::adv_kills, kills_asked);

  EXPECT_TRUE(play_until([] { return Main::food_collect > 0; }, 5));  // the farm has begun to yield
  EXPECT_TRUE(built(farm, Room_kind::farm));
  EXPECT_TRUE(built(core, Room_kind::core));
  EXPECT_TRUE(books_balance());
}

// Strong adventurers break the core of a dungeon left as it began; the player orders a new one, and plays on.
TEST_F(Whole_game, AnUndefendedDungeonLosesItsCoreAndRebuildsIt) {
  New_game_settings settings = without_tutorials();
  settings.setting_adv_force = settings.setting_adv_level = 6;
  launch_game({.screen = {1280, 768}}, settings);
  // While it is broken, the dead leave nothing.
  const auto core_standing = [] { return built(core, Room_kind::core) && Dungeon::receive_yn; };

  ASSERT_TRUE(play_until([&] { return !core_standing(); }, 30));
  EXPECT_EQ(Dungeon::cell(core).room_hp, 0);
  tick();
  EXPECT_TRUE(shows_text(Lang::text_core_broken));
  const int bone = Main::get_r_value(Resource::bone);
  play_until([&] { return !shows("defend_logo.png"); }, 1);
  EXPECT_LT(Main::get_r_value(Resource::bone), bone);  // the price of the loss

  order(Room_kind::core, {core});
  EXPECT_TRUE(play_until(core_standing, 3));
  EXPECT_GT(Dungeon::cell(core).room_hp, 0);
  const int day = Main::game_day;
  const int kills = Main::adv_kills + Main::adv_escape;
  play_until([&] { return Main::game_day > day + 1; }, 3);
  EXPECT_GT(Main::adv_kills + Main::adv_escape, kills);  // adventurers come again
  EXPECT_TRUE(books_balance());
}

}  // namespace
}  // namespace tarnwick
