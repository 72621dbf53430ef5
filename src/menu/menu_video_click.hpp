#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// The desktop's choice of window size. A pick changes the window at once and calls `resized`, which is to lay
// the whole screen out anew.
class Menu_video_click : public Panel {
 public:
  explicit Menu_video_click(Action resized) : Panel(Shade::dark), resized_(std::move(resized)) {}

 private:
  void show_board() override;
  void change_size(int choice);

  Action resized_;
};

}  // namespace tarnwick
