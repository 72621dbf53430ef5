#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "build/construction.hpp"
#include "build/placement.hpp"
#include "catalogue/equipment.hpp"
#include "catalogue/room_contents.hpp"
#include "platform/canvas.hpp"
#include "platform/random.hpp"
#include "research/research.hpp"
#include "support/late_game.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "view/dungeon_mc.hpp"
#include "world/dungeon.hpp"
#include "world/events.hpp"
#include "world/gauges.hpp"
#include "world/items.hpp"
#include "world/room_settings.hpp"
#include "world/roster.hpp"
#include "world/titles.hpp"

namespace tarnwick {
namespace {

Dungeon_mc* find_map(const Group& group) {
  for (const auto& child : group.children()) {
    if (auto* map = dynamic_cast<Dungeon_mc*>(child.get())) return map;
    if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
      if (Dungeon_mc* map = find_map(*inner)) return map;
    }
  }
  return nullptr;
}

// The figures walk and blink by themselves, so a board built later shows them in other steps.
void show_figures(Dungeon_mc& map, bool visible) {
  map.children().back()->set_visible(visible);
}

}  // namespace

// The map, as the game keeps it drawn, against a board built from scratch on the same game: a new map
// in its place on the screen, in the same picture, drawn on a canvas that has kept nothing.
class Map_truth_test : public Screen_test {
 protected:
  Dungeon_mc& map() {
    Dungeon_mc* map = find_map(stage().root());
    if (map == nullptr) throw std::runtime_error("no map on the screen");
    return *map;
  }

  testing::AssertionResult map_is_as_built_afresh() {
    Dungeon_mc& kept = map();
    Group& screen = *kept.parent();
    show_figures(kept, false);
    const Canvas& drawn = game().draw();

    auto& fresh = screen.add<Dungeon_mc>([](Place) {});
    fresh.move_to(kept.position());
    fresh.set_scale(kept.scale());
    fresh.show_picture(kept.picture());
    show_figures(fresh, false);
    // Into the kept map's place among the others, and the kept map out of sight.
    std::vector<const Node*> under;
    for (const auto& child : screen.children()) {
      if (child.get() == &kept) break;
      under.push_back(child.get());
    }
    screen.send_to_back(fresh);
    std::ranges::reverse(under);
    for (const Node* below : under) screen.send_to_back(*below);
    kept.set_visible(false);

    std::string differences;
    for (int x = 1; x <= Dungeon::dungeon_width; ++x) {
      for (int y = 1; y <= Dungeon::dungeon_height; ++y) {
        const Place place{Dungeon::now_floor, x, y};
        if (kept.tile(place)->recipe() != fresh.tile(place)->recipe())
          differences += fmt::format(" ({}, {})", x, y);
      }
    }
    Canvas afresh(drawn.size());
    stage().draw(afresh);
    const bool same = drawn.same_pixels(afresh);

    fresh.remove();
    kept.set_visible(true);
    show_figures(kept, true);
    if (!differences.empty())
      return testing::AssertionFailure() << "tiles hold another recipe at" << differences;
    if (!same) return testing::AssertionFailure() << "the pictures differ";
    return testing::AssertionSuccess();
  }

  // Runs the display until the rooms show picture `frame`.
  void tick_to_picture(int frame) {
    for (int ticks = 0; map().picture() != frame && ticks < 50; ++ticks) tick();
  }
};

// A lair's monster falls and is revived at once on its card: the roster closes and the map is laid again.
TEST_F(Map_truth_test, AMonsterRevivedAtOnceShowsItsHitPoints) {
  launch_game();
  const Place lair = build(Room_kind::monster_room, {Dungeon::now_floor, 3, 3});
  db_monster& monster = station(add_monster(1, 5), lair);
  events().refresh_map();
  tick();

  // As a fight leaves it, with the bar drawn in place.
  monster.hp = 0;
  monster.running_time = Monster::revival_wait(monster) / 2;
  Dungeon::cell(lair).have_monster_yn_arr[1] = false;
  show_gauge(monster);
  tick();
  ASSERT_TRUE(map_is_as_built_afresh());

  set_resources(100'000);
  ASSERT_TRUE(revive_monster(monster, instant_revival_cost(monster)));
  tick();
  EXPECT_TRUE(map_is_as_built_afresh()) << "with the card still open";
  events().refresh_map();
  tick();
  EXPECT_TRUE(map_is_as_built_afresh()) << "once the roster has closed";
}

// An adventurer lifts an item from a room; it comes back, and the player lays it in the same room.
TEST_F(Map_truth_test, AnItemLaidAgainIsShown) {
  launch_game();
  const Place room = build(Room_kind::monster_room, {Dungeon::now_floor, 3, 3});
  constexpr int eq = 2;
  own_item(eq);
  place_item(eq, room);
  events().refresh_map();
  tick();

  ASSERT_EQ(take_item_off(room), eq);
  events().item_removed(room);
  tick();
  ASSERT_TRUE(map_is_as_built_afresh());

  own_item(eq);
  place_item(eq, room);
  events().refresh_map();  // as the area's panel closes
  tick();
  EXPECT_TRUE(map_is_as_built_afresh());
}

// A dead monster's bar in an advanced training room is full, as the board draws it, while the room's cycle
// runs on.
TEST_F(Map_truth_test, ADeadPupilsBarStaysFullAsTheCycleRuns) {
  launch_game();
  const Place room = build(Room_kind::advanced_training, {Dungeon::now_floor, 3, 3});
  db_monster& pupil = station(add_monster(1, 30), room);
  pupil.hp = 0;
  Dungeon::cell(room).have_monster_yn_arr[1] = false;
  set_resources(100'000);
  events().refresh_map();
  Main::speed_run_yn = true;
  tick(12);
  ASSERT_FALSE(pupil.alive());
  EXPECT_TRUE(map_is_as_built_afresh());
}

// The rooms' two pictures, after a band is laid again while the second shows.
TEST_F(Map_truth_test, ABandLaidAgainInTheSecondPictureTakesTurnsWithTheRest) {
  launch_game({.screen = {1920, 1080}},
              {.setting_dungeon_width = 30, .setting_dungeon_height = 30, .setting_newbie_hint_yn = false});
  game().wheel(-80);
  tick_to_picture(2);
  ASSERT_EQ(map().picture(), 2);
  ASSERT_TRUE(map_is_as_built_afresh());

  build(Room_kind::open_floor, {Dungeon::now_floor, 9, 2});
  events().refresh_map();
  tick();
  for (const int frame : {1, 2, 1, 2}) {
    tick_to_picture(frame);
    ASSERT_EQ(map().picture(), frame);
    EXPECT_TRUE(map_is_as_built_afresh()) << "in picture " << frame;
  }
}

// A restless player on a crowded dungeon, with the rules running. Whatever the rules and the player do, the
// map shows what the game holds once each tick is over, in both pictures, as the screen is zoomed, dragged
// and covered by panels.
class Map_truth_play : public Map_truth_test, public testing::WithParamInterface<std::tuple<Size, int>> {
 protected:
  static constexpr int rounds = 40;

  int lifted_ = 0;  // an item
  Place lifted_from_;

  static Place any_shown_place() {
    return {Dungeon::now_floor, random_pick(Dungeon::dungeon_width), random_pick(Dungeon::dungeon_height)};
  }

  // On the shown floor.
  static db_monster* any_monster(bool alive) {
    std::vector<db_monster*> found;
    for (db_monster& one : Monster::monster_arr) {
      if (one.alive() == alive && one.at_floor == Dungeon::now_floor) found.push_back(&one);
    }
    return found.empty() ? nullptr : found.at(random_pick(static_cast<int>(found.size())) - 1);
  }

  // What the area's panel lets the player do, and what its closing does.
  static void change_an_area() {
    const Place place = any_shown_place();
    switch (random_pick(5)) {
      case 1:
        if (contents_of(Dungeon::cell(place).area_sort).monster_slots > 0) {
          db_monster& monster = add_monster(random_pick(monster_kind_count), random_pick(20));
          place_monster(monster, place, 1);
        }
        break;
      case 2:
        if (Dungeon::room_at(place).setup_yn) {
          const int eq = random_pick(item_count);
          own_item(eq);
          place_item(eq, place);
        }
        break;
      case 3: take_item_off(place); break;
      case 4: switch_dog(place, random_pick(Doggy::kennel_size), random_roll(50)); break;
      default: step_trap_lv(place, random_pick(2), random_roll(50) ? 1 : -1); break;
    }
    events().refresh_map();
  }

  // The monster roster, opened from the tool bar, with a monster revived at once on its card.
  void revive_in_the_roster() {
    click("btn_function.jpg");
    click("btn_creature.jpg");
    if (db_monster* dead = any_monster(false)) {
      set_resources(1'000'000);
      revive_monster(*dead, instant_revival_cost(*dead));
    }
    tick();
    EXPECT_TRUE(map_is_as_built_afresh()) << "under the roster";
    while (shows("btn_cancel.png")) click("btn_cancel.png");
  }

  // An area's panel, opened by a click on the map where it shows, and closed again.
  void open_an_area() {
    const Place place = any_shown_place();
    const std::string name = fmt::format("area_{}_{}", place.x, place.y);
    if (!shows(name)) return;
    const Rect tile = area_of(name);
    const Point spot{tile.x + tile.width / 4, tile.bottom() - tile.height / 4};
    if (spot.x < 150 || spot.y < 50 || spot.x > Main::s_width - 60 || spot.y > Main::s_height - 80) return;
    click_at(spot);
    while (shows("btn_cancel.png")) click("btn_cancel.png");
  }

  // An adventurer takes an item, which later comes back to the player, who lays it in the same room.
  void lift_or_lay_again() {
    if (lifted_ != 0) {
      own_item(lifted_);
      place_item(std::exchange(lifted_, 0), lifted_from_);
      events().refresh_map();  // as the area's panel closes
      return;
    }
    Dungeon::for_each_place(Dungeon::now_floor, [&](Place place) {
      if (lifted_ == 0 && Dungeon::cell(place).eq != 0 && random_roll(30)) {
        lifted_from_ = place;
        lifted_ = take_item_off(place);
        events().item_removed(place);
      }
    });
  }

  // As the adventurers' last blow leaves a room that they can break, one that lends its floor an effect
  // if there is one.
  static void break_a_room() {
    Place broken;
    Dungeon::for_each_place(Dungeon::now_floor, [&](Place place) {
      const db_dungeon& cell = Dungeon::cell(place);
      if (!cell.destroy_yn || cell.room_hp <= 0) return;
      if (broken.floor == 0 || !Dungeon::get_effect_arr(cell.area_sort).empty()) broken = place;
    });
    if (broken.floor == 0) return;
    Dungeon::cell(broken).room_hp = 0;
    if (take_item_off(broken) != 0) events().item_removed(broken);
    Dungeon::set_dungeon_area_data(Change::remove, broken.floor, Dungeon::cell(broken).area_sort);
    events().room_struck(broken);
  }

  // As a fight leaves it.
  static void fell(db_monster& monster) {
    monster.hp = 0;
    monster.running_time = 0;
    Dungeon::cell_of(monster).have_monster_yn_arr[monster.at_order] = false;
    show_gauge(monster);
  }

  // Most of what the player does lays the map again afterwards; the rest must reach it by itself.
  void do_something() {
    switch (random_pick(19)) {
      case 1: change_an_area(); break;
      case 2: revive_in_the_roster(); break;
      case 3: open_an_area(); break;
      case 4: {
        static constexpr std::array kinds{Room_kind::monster_room,   Room_kind::trap,
                                          Room_kind::kennel,         Room_kind::tempest_temple,
                                          Room_kind::clockwork_shop, Room_kind::open_floor};
        const Room_kind kind = kinds.at(random_pick(static_cast<int>(kinds.size())) - 1);
        set_resources(1'000'000);
        if (random_roll(50)) {
          build(kind, any_shown_place());
        } else {
          place_order(kind, any_shown_place());  // for the workers to build
        }
        break;
      }
      case 5: Build_room_click::collapse_event(random_roll(50) ? Collapse::small : Collapse::large); break;
      case 6:
        Dungeon::now_floor = random_pick(3);
        events().refresh_map();
        events().refresh_floors();
        break;
      case 7:
      case 8:
        if (db_monster* dead = any_monster(false)) {
          set_resources(1'000'000);
          revive_monster(*dead, instant_revival_cost(*dead));
        }
        break;
      case 9:
      case 10:
        if (db_monster* living = any_monster(true)) fell(*living);
        break;
      case 11:
        if (db_monster* living = any_monster(true); living != nullptr && random_roll(70)) {
          grant_title(*living, random_pick(title_count));
        } else {
          clear_title(random_pick(title_count));
        }
        break;
      case 12:
        Main::set_r_value(Resource::research_point, 1'000'000);
        Research::research(Research_sort::upgrade, static_cast<int>(Upgrade::revival_time));
        break;
      case 13: game().wheel(random_pick(31) - 16); break;
      case 14: game().drag({700, 400}, {700.0 + random_pick(61) - 31, 400.0 + random_pick(41) - 21}); break;
      case 15: refill_late_game(); break;
      case 16:
      case 17: lift_or_lay_again(); break;
      case 18: break_a_room(); break;
      default: break;  // the rules alone
    }
  }
};

// Each round plays a few ticks, does one thing, and looks at the map on the tick after.
TEST_P(Map_truth_play, TheMapShowsWhatTheGameHolds) {
  const auto [screen, seed] = GetParam();
  launch_game({.screen = screen});
  start_late_game(1);
  seed_random(static_cast<std::uint64_t>(seed));  // the same crowd, and another player
  events().refresh_map();
  events().refresh_floors();
  game().wheel(-55);  // the whole floor on the screen
  for (int round = 1; round <= rounds; ++round) {
    Main::speed_run_yn = true;
    tick(random_roll(20) ? Main::fps_num : random_pick(4));
    do_something();
    Main::speed_run_yn = random_roll(60);  // or held, as by a panel
    tick();
    ASSERT_TRUE(map_is_as_built_afresh()) << "in round " << round << ", in picture " << map().picture();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Map_truth_play,
                         testing::Combine(testing::Values(Size{1920, 1080}, Size{1280, 768}),
                                          testing::Range(1, 6)));

}  // namespace tarnwick
