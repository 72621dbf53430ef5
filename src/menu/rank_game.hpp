#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// Asks the player to rate the game. Either answer sets `Main::rank_yn`, which its openers go by.
class Rank_game : public Panel {
 public:
  Rank_game() : Panel(Shade::light) {}

 private:
  void show_board() override;
  void answered();
};

}  // namespace tarnwick
