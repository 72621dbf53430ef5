#pragma once

#include <functional>

#include "platform/group.hpp"

namespace tarnwick {

// The slider that zooms the map. The wheel moves it too, wherever the pointer is.
class Scale_bar_mc : public Group {
 public:
  explicit Scale_bar_mc(std::function<void(double scale)> zoomed);

 private:
  void follow_knob();
  void turn_wheel(int steps);
  void place_knob();

  std::function<void(double)> zoomed_;
  double now_scale_ = 1;
  Bitmap* knob_;
  Rect travel_;  // of the knob's position: from the largest scale down to 0
};

}  // namespace tarnwick
