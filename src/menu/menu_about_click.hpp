#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// A word to the player, and the credits.
class Menu_about_click : public Panel {
 public:
  Menu_about_click() : Panel(Shade::dark) {}

 private:
  void show_board() override;
};

}  // namespace tarnwick
