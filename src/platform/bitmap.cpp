#include "platform/bitmap.hpp"

#include <cmath>
#include <random>

#include "platform/canvas.hpp"

namespace tarnwick {

void Bitmap::set_picture(const Picture& picture) {
  if (picture == picture_) return;
  if (picture.size() != picture_.size()) damage();
  const Size old_size = std::exchange(picture_, picture).size();
  old_size == picture.size() ? restyled() : reshaped();
}

void Bitmap::set_rotation(double degrees) {
  if (rotation_ == degrees) return;
  damage();
  rotation_ = degrees;
  restyled();
}

// Turned, it may reach out of its bounds as far as its corners do.
Rect Bitmap::drawn_bounds() const {
  const Rect bounds = own_bounds();
  if (rotation_ == 0) return bounds;
  const double reach = std::hypot(bounds.width, bounds.height) / 2;
  const Point centre = bounds.centre();
  return {centre.x - reach, centre.y - reach, 2 * reach, 2 * reach};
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
