/*
 * Turns a dragged knob's position or the wheel's steps into one scale, now_scale_, and hands it to
 * zoomed_. The wheel must also place the knob, which a drag has already moved.
 */
#include "view/scale_bar_mc.hpp"

#include "platform/stage.hpp"
#include "shell/pictures.hpp"

namespace tarnwick {
namespace {

constexpr double largest_scale = 2;
constexpr double smallest_scale = 0.05;
constexpr double scale_per_step = 0.01;

}  // namespace

Scale_bar_mc::Scale_bar_mc(std::function<void(double)> zoomed) : zoomed_(std::move(zoomed)) {
  const double track_height = add_picture(Other_pic::scale_bar_pic).height();
  knob_ = &add_picture(Other_pic::scale_bar_2_pic);
  travel_ = {0, -knob_->height() / 2, 0, track_height};
  place_knob();

  knob_->on_press([this] { stage().start_drag(*knob_, travel_, [this] { follow_knob(); }, {}); });
  keep(stage().wheel_turned.listen([this](int steps) { turn_wheel(steps); }));
}

void Scale_bar_mc::follow_knob() {
  now_scale_ = (1 - (knob_->y() - travel_.y) / travel_.height) * largest_scale;
  // The foot of the track gives 0, so anything under 0.1 becomes 0.05.
  if (now_scale_ < 2 * smallest_scale) now_scale_ = smallest_scale;
  zoomed_(now_scale_);
}

void Scale_bar_mc::turn_wheel(int steps) {
  now_scale_ = std::clamp(now_scale_ + steps * scale_per_step, smallest_scale, largest_scale);
  place_knob();
  zoomed_(now_scale_);
}

void Scale_bar_mc::place_knob() {
  // Inverse of follow_knob: scale 2 is the top, and 1 is halfway down.
  knob_->move_to({0, travel_.y + (1 - now_scale_ / largest_scale) * travel_.height});
}

}  // namespace tarnwick
