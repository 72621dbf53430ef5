/*
 * Collects coloured rectangles, draws them in the order in which they were added, and takes clicks
 * only where one of them lies.
 */
#include "platform/shape.hpp"

#include "platform/canvas.hpp"

namespace tarnwick {

void Shape::fill(const Rect& area, Colour colour) {
  patches_.push_back({area, colour});
  bounds_ = bounds_.joined(area);
  reshaped();
}

void Shape::frame(const Rect& area, Colour colour, double thickness) {
  const double inner_height = area.height - 2 * thickness;
  fill({area.x, area.y, area.width, thickness}, colour);
  fill({area.x, area.bottom() - thickness, area.width, thickness}, colour);
  // The sides fit between the top and bottom lines, so that a half-transparent frame isn't darker
  // at its corners: 10 high and 2 thick leaves sides of 6.
  fill({area.x, area.y + thickness, thickness, inner_height}, colour);
  fill({area.right() - thickness, area.y + thickness, thickness, inner_height}, colour);
}

void Shape::draw(Canvas& canvas, const Transform& place, double alpha) const {
  for (const Patch& patch : patches_) canvas.fill(place(patch.area), patch.colour, alpha);
}

Node* Shape::object_at(Point point) {
  const bool hit =
      std::ranges::any_of(patches_, [point](const Patch& patch) { return patch.area.contains(point); });
  // A miss gives null, so the gaps between patches don't count as this object.
  return hit ? this : nullptr;
}

}  // namespace tarnwick
