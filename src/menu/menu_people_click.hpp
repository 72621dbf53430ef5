#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// The game's settings: the cap on adventurers, and the tutorial switch. Each change holds at once.
class Menu_people_click : public Panel {
 public:
  Menu_people_click() : Panel(Shade::dark) {}

 private:
  void show_board() override;
  void add_limit_row(Board& board);
  void change_limit_adv(int change);
};

}  // namespace tarnwick
