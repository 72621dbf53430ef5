#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// The save page. A click on one of the player's four slots saves into it at once.
class Data_save_click : public Panel {
 public:
  Data_save_click() : Panel(Shade::dark) {}

 private:
  void show_board() override;
  void save(int slot);
};

}  // namespace tarnwick
