#include "widgets/gauge_bar.hpp"

#include <cmath>

#include "shell/pictures.hpp"

namespace tarnwick {

Gauge_bar::Gauge_bar(Point position, Length length, const Picture& colour) {
  const bool is_long = length == Length::long_bar;
  move_to(position);
  set_mask(Rect::of((is_long ? Other_pic::invisibile_bar_2_pic : Other_pic::invisibile_bar_pic).size()));
  add_picture(is_long ? Other_pic::red_bar_2_pic : Other_pic::red_bar_pic);
  bar_ = &add_picture(colour);
}

void Gauge_bar::refresh_bar(int value, int maximum) {
  const double share = maximum > 0 ? std::clamp(1.0 * value / maximum, 0.0, 1.0) : 1;
  // By quarter units: a slow gauge would otherwise have the screen redrawn for nothing on every tick.
  bar_->move_to({std::round((share - 1) * bar_->width() * 4) / 4, 0});
}

}  // namespace tarnwick
