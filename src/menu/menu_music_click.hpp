#pragma once

#include <string>

#include "widgets/panel.hpp"

namespace tarnwick {

// The two volumes. Each change is heard at once.
class Menu_music_click : public Panel {
 public:
  Menu_music_click() : Panel(Shade::dark) {}

 private:
  void show_board() override;
  void add_column(Board& board, double x, const std::string& label, int& volume, const Action& try_out);
};

}  // namespace tarnwick
