#pragma once

#include <string>

#include "widgets/panel.hpp"

namespace tarnwick {

// Asks before the game is left unsaved, for the title or for good. OK fades out and then calls `left`.
class Menu_leave_click : public Panel {
 public:
  Menu_leave_click(std::string question, Action left)
      : Panel(Shade::dark), question_(std::move(question)), left_(std::move(left)) {}

 private:
  void show_board() override;

  std::string question_;
  Action left_;
};

}  // namespace tarnwick
