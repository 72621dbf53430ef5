#pragma once

#include "platform/group.hpp"

namespace tarnwick {

// A coloured bar that slides over a red one. It starts full.
class Gauge_bar : public Group {
 public:
  enum class Length { short_bar, long_bar };

  // `colour` is one of the bar pictures of that length.
  Gauge_bar(Point position, Length length, const Picture& colour);

  // Stays between empty and full. With a maximum of 0 there is nothing to wait for, and it is full.
  void refresh_bar(int value, int maximum);
  void set_colour(const Picture& colour) { bar_->set_picture(colour); }

 private:
  Bitmap* bar_;
};

}  // namespace tarnwick
