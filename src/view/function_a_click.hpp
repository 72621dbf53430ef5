#pragma once

#include <array>

#include "view/tool_bar_panels.hpp"

namespace tarnwick {

// The main tool bar: Build, Function, the day clock, the three speeds, Research and Menu.
class Function_a_click : public Group {
 public:
  explicit Function_a_click(Tool_bar_panels panels);

  // Opens a panel above the bar, and holds the game until it closes.
  Panel& open_holding(const Opener& opener);
  bool holds_the_game() const { return holding_; }

  // Turns the clock's hand and lights the speed in force. While something holds the game the spots stay
  // as they were, so that a pause made meanwhile (by the goal banner) shows once the hold is gone.
  void refresh(bool held = false);

 private:
  Bitmap& add_control(const Picture& picture, double x, Action action);
  void add_speed_board(double x);
  void open_build_menu();

  Tool_bar_panels panels_;
  bool holding_ = false;
  Bitmap* sun_timer_pointer_ = nullptr;
  std::array<Bitmap*, 3> speed_spots_{};  // by speed, where 0 is the pause
};

}  // namespace tarnwick
