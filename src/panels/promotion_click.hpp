#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// The five titles and who holds them. A slot opens the roster to choose its holder, whose card grants it;
// a holder's clear button takes the title away here.
class Promotion_click : public Panel {
 public:
  Promotion_click() : Panel(Shade::dark) {}

 private:
  void show_board() override;
  void add_slot(Board& board, int title, double top);

  void creature_active(int title);
  void clear_promotion(int title);
};

}  // namespace tarnwick
