#pragma once

#include "platform/node.hpp"
#include "platform/picture.hpp"

namespace tarnwick {

// A picture on the screen. With an empty picture it shows nothing and has no size.
class Bitmap : public Node {
 public:
  explicit Bitmap(Picture picture) : picture_(std::move(picture)) {}

  const Picture& picture() const { return picture_; }
  void set_picture(const Picture& picture);

  // Clockwise about its centre. Its bounds stay as they are.
  void set_rotation(double degrees);
  // The share of it, 0 to 1, that has broken up and gone, in small squares.
  void set_dissolved(double share);

  Rect own_bounds() const override { return Rect::of(picture_.size()); }
  Rect drawn_bounds() const override;
  void draw(Canvas& canvas, const Transform& place, double alpha) const override;

 private:
  void draw_remains(Canvas& canvas, const Transform& place, double alpha) const;

  Picture picture_;
  double rotation_ = 0;
  double dissolved_ = 0;
};

}  // namespace tarnwick
