#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "support/late_game.hpp"
#include "support/screen_test.hpp"
#include "support/staging.hpp"
#include "world/dungeon.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

// The map's tiles are kept drawn from one frame to the next. Whatever happens to them, the screen must
// look as it does when it is drawn afresh, on a canvas that has kept nothing.
class Map_drawing_test : public Screen_test {
 protected:
  static std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The screen as the game's own canvas draws it now, against the same drawn afresh.
  bool looks_as_drawn_afresh() {
    const auto kept = saves() / "kept.png";
    const auto fresh = saves() / "fresh.png";
    game().shot(kept);
    Canvas afresh(game().draw().size());
    stage().draw(afresh);
    afresh.save_png(fresh);
    return bytes_of(kept) == bytes_of(fresh);
  }

  struct Step {
    std::string what;
    std::function<void()> act;
  };

  void check_each(const std::vector<Step>& steps) {
    ASSERT_TRUE(looks_as_drawn_afresh()) << "at the start";
    for (const Step& step : steps) {
      step.act();
      EXPECT_TRUE(looks_as_drawn_afresh()) << "after " << step.what;
    }
  }
};

TEST_F(Map_drawing_test, TileUpdatesSwapsRebuildsAndZoomsShowOnTheNextFrame) {
  launch_game({.screen = {1920, 1080}},
              {.setting_dungeon_width = 30, .setting_dungeon_height = 30, .setting_newbie_hint_yn = false});
  const int floor = Dungeon::now_floor;
  const auto swap = [this] { tick(24); };
  check_each({
      {"zooming out to the whole floor", [this] { game().wheel(-80), tick(); }},
      {"the rooms' second picture", swap},
      {"their first again", swap},
      // A change while one picture shows must reach the other as well.
      {"a block laid",
       [&] {
         events().block_laid({floor, 3, 3}, 1), tick();
       }},
      {"a block more",
       [&] {
         events().block_laid({floor, 3, 3}, 2), tick();
       }},
      {"the second picture after the blocks", swap},
      {"the first after the blocks", swap},
      {"a room built and the map drawn anew",
       [&] {
         build(Room_kind::open_floor, {floor, 9, 2}), events().refresh_map(), tick();
       }},
      {"a room built beside a band's edge",
       [&] {
         build(Room_kind::open_floor, {floor, 5, 2}), events().refresh_map(), tick();
       }},
      {"the map drawn anew with nothing changed", [this] { events().refresh_map(), tick(); }},
      {"the second picture after the rebuilds", swap},
      {"zooming in", [this] { game().wheel(130), tick(); }},
      {"dragging the map by whole units",
       [this] {
         game().drag({900, 500}, {760, 430}), tick();
       }},
      {"dragging it back",
       [this] {
         game().drag({760, 430}, {900, 500}), tick();
       }},
      {"zooming half way", [this] { game().wheel(-77), tick(); }},
  });
}

// Figures walk over the bands' edges and the gauges of a full dungeon move on every tick.
TEST_F(Map_drawing_test, ARunningLateGameShowsOnEachFrame) {
  launch_game({.screen = {1280, 768}});
  start_late_game(3);
  Main::speed_run_yn = true;
  events().refresh_map();
  tick();
  std::vector<Step> steps;
  for (const int zoom : {-60, 0, 60}) {
    steps.push_back({"a zoom", [this, zoom] { game().wheel(zoom), tick(); }});
    for (int frame = 1; frame <= 8; ++frame) {
      steps.push_back({"a tick", [this] { refill_late_game(), tick(); }});
    }
    steps.push_back({"the pictures' swap", [this] { tick(24); }});
    steps.push_back({"another", [this] { tick(24); }});
  }
  check_each(steps);
}

}  // namespace
}  // namespace tarnwick
