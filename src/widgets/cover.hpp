#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// Fades the screen to black before a change of scene, turns the music down a step and then stops it.
// It takes every click meanwhile, and closes when it is fully black.
class Cover : public Panel {
 public:
  Cover() : Panel(Shade::no_cover) {}

 private:
  void show_board() override;
  void change_cover(Shape& layer);

  int alpha_num_ = 0;  // percent
};

}  // namespace tarnwick
