#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// The card of a kind of monster that can be made: what one costs, eats and can do. Each OK makes one, and
// the card stays open for more, unless the player has chosen to make monsters without it.
class Monster_choice_detail_click : public Panel {
 public:
  explicit Monster_choice_detail_click(int kind);

  // Makes one monster of the kind, or says why it can't.
  void check_creature_detail_ok();

 private:
  void show_board() override;
  void show_buy_hint();

  int point_no_;
  Group* buy_hints_;  // over the card, which may be drawn afresh beneath them
  Point ok_corner_;
};

}  // namespace tarnwick
