#pragma once

#include "widgets/pager.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// The dungeon's record board: its name, its goals, and all that a goal could measure.
class Ranking_click : public Panel {
 public:
  Ranking_click() : Panel(Shade::dark) {}

 private:
  void show_board() override;
  void rename();

  Pager pager_{6};
};

}  // namespace tarnwick
