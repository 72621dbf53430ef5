#pragma once

#include "platform/group.hpp"
#include "shell/main_state.hpp"
#include "shell/slots.hpp"

namespace tarnwick {

// The goal tracker. Twice a second it shows how far each goal has got, and checks whether all are met.
class Score_board_click : public Group {
 public:
  Score_board_click();

 private:
  void refresh();

  Slots<Text_field*, goal_slot_count> values_;  // null for an empty slot
  int timer_ = 0;
};

}  // namespace tarnwick
