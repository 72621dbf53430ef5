#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/new_game.hpp"
#include "world/events.hpp"

namespace tarnwick {

// Watches a game, and keeps what the rules have told it.
struct Heard_events : Game_events {
  struct Hint {
    Hint_kind kind;
    std::string text;
    int target;
    Place place;
  };

  std::vector<Hint> hints;
  int map_refreshes = 0;
  int floor_refreshes = 0;

  void make_new_hint(Hint_kind kind, const std::string& text, int target, Place place) override {
    hints.push_back({kind, text, target, place});
  }
  void refresh_map() override { ++map_refreshes; }
  void refresh_floors() override { ++floor_refreshes; }
};

// A new game as the wizard first offers it, without a screen.
class Fresh_game : public testing::Test {
 protected:
  Fresh_game() { start_new_game(); }

  Heard_events heard;

 private:
  Watching watching_{heard};
};

}  // namespace tarnwick
