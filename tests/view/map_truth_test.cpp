#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/equipment.hpp"
#include "platform/canvas.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "view/dungeon_mc.hpp"
#include "world/dungeon.hpp"
#include "world/events.hpp"
#include "world/gauges.hpp"
#include "world/items.hpp"
#include "world/roster.hpp"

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

std::string bytes_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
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
    const auto kept_shot = saves() / "kept.png";
    Canvas& canvas = game().draw();
    canvas.save_png(kept_shot);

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
    const auto fresh_shot = saves() / "fresh.png";
    Canvas afresh(canvas.size());
    stage().draw(afresh);
    afresh.save_png(fresh_shot);

    fresh.remove();
    kept.set_visible(true);
    show_figures(kept, true);
    if (!differences.empty())
      return testing::AssertionFailure() << "tiles hold another recipe at" << differences;
    if (bytes_of(kept_shot) != bytes_of(fresh_shot))
      return testing::AssertionFailure() << "the pictures differ";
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

}  // namespace tarnwick
