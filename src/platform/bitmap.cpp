#include "platform/bitmap.hpp"

#include <random>

#include "platform/canvas.hpp"

namespace tarnwick {

void Bitmap::set_picture(const Picture& picture) {
  if (picture == picture_) return;
  const Size old_size = std::exchange(picture_, picture).size();
  old_size == picture.size() ? restyled() : reshaped();
}

void Bitmap::set_rotation(double degrees) {
  if (std::exchange(rotation_, degrees) != degrees) restyled();
}

void Bitmap::set_dissolved(double share) {
  if (std::exchange(dissolved_, share) != share) restyled();
}

void Bitmap::draw(Canvas& canvas, const Transform& place, double alpha) const {
  if (dissolved_ > 0) {
    draw_remains(canvas, place, alpha);
  } else {
    canvas.draw(picture_, place(own_bounds()), alpha, rotation_);
  }
}

void Bitmap::draw_remains(Canvas& canvas, const Transform& place, double alpha) const {
  constexpr int square = 10;
  const Rect clip = canvas.clip();
  // The same lots on every frame, so that a square that has gone stays gone. Not the game's own source
  // of chance: drawing must not change what happens.
  std::minstd_rand lots;
  for (int y = 0; y < picture_.size().height; y += square) {
    for (int x = 0; x < picture_.size().width; x += square) {
      if (static_cast<double>(lots()) <= dissolved_ * std::minstd_rand::max()) continue;
      canvas.set_clip(place(Rect{1.0 * x, 1.0 * y, square, square}).cut_to(clip));
      canvas.draw(picture_, place(own_bounds()), alpha);
    }
  }
  canvas.set_clip(clip);
}

}  // namespace tarnwick
