#pragma once

#include <gtest/gtest.h>

#include "world/events.hpp"

namespace tarnwick {

// A restless player, who does something at random every few ticks of the running game.
class Random_play : public Game_events {
 public:
  // Plays for `days`. The books are checked all along; it stops as soon as they do not balance.
  testing::AssertionResult play(int days);

  void core_broken() override { core_broke_ = true; }

 protected:
  // After each pass, for whatever else must always hold.
  virtual testing::AssertionResult all_is_well() { return testing::AssertionSuccess(); }

 private:
  bool core_broke_ = false;
};

}  // namespace tarnwick
