#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// The story, which rises over the world map before a new game. It fades out at its end, or quickly when it is
// skipped, and closes once the screen is black.
class Intro : public Panel {
 public:
  Intro() : Panel(Shade::no_cover) {}

 private:
  void show_board() override;
  void fade_out(int from);
  void change_cover(Shape& layer);

  bool fade_out_yn_ = false;
  int alpha_num_ = 0;  // percent
  int fade_ticks_ = 0;
};

}  // namespace tarnwick
