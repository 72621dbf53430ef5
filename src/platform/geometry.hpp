/*
 * Small value types for positions, sizes and rectangles, and the transform that carries them from
 * an object's own coordinates to those around it. A transform scales first and then shifts, and
 * nested ones are combined by applying the outer to the inner. Rectangles may come out with a
 * negative size, which counts as empty.
 */
#pragma once

#include <algorithm>

namespace tarnwick {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect of(Size size) { return {0, 0, 1.0 * size.width, 1.0 * size.height}; }

  bool operator==(const Rect&) const = default;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point corner() const { return {x, y}; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  // The right and bottom edges lie outside, so two rectangles that share an edge don't both claim
  // a point on it.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Rect& other) const { return !cut_to(other).empty(); }

  // The nearest point that lies inside or on the edge.
  Point nearest(Point p) const { return {std::clamp(p.x, x, right()), std::clamp(p.y, y, bottom())}; }

  // Rectangles that don't meet give a negative size: x from 0 to 10 cut to 20 to 30 has left 20
  // and width -10. Test empty() before using the result.
  Rect cut_to(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  }

  // The smallest rectangle around both; an empty one adds nothing.
  Rect joined(const Rect& other) const {
    // Without this test, an empty rectangle at 0, 0 would stretch the result to the origin.
    if (empty() || other.empty()) return empty() ? other : *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }
};

// How an object's own coordinates lie within those around it.
struct Transform {
  Point offset;
  double scale = 1;

  Point operator()(Point p) const { return offset + p * scale; }
  Rect operator()(const Rect& r) const {
    return {offset.x + r.x * scale, offset.y + r.y * scale, r.width * scale, r.height * scale};
  }
  // With offset 10 and scale 2 around offset 5 and scale 3, the x offset is 20 and the scale 6, so
  // 1 lands on 26, as it does in two steps.
  Transform operator()(const Transform& inner) const { return {(*this)(inner.offset), scale * inner.scale}; }
  // The scale must not be zero.
  Point undo(Point p) const { return (p - offset) * (1 / scale); }
};

// 0xRRGGBB.
using Colour = unsigned;
constexpr Colour black = 0x000000;
constexpr Colour white = 0xFFFFFF;

}  // namespace tarnwick
