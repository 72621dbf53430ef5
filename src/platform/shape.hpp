#pragma once

#include <vector>

#include "platform/node.hpp"

namespace tarnwick {

// Filled rectangles, later ones over earlier ones.
class Shape : public Node {
 public:
  void fill(const Rect& area, Colour colour);
  // A line along the inside of the area's edge.
  void frame(const Rect& area, Colour colour, double thickness);

  Rect own_bounds() const override { return bounds_; }
  void draw(Canvas& canvas, const Transform& place, double alpha) const override;

 protected:
  Node* object_at(Point point) override;

 private:
  struct Patch {
    Rect area;
    Colour colour;
  };
  std::vector<Patch> patches_;
  Rect bounds_;
};

}  // namespace tarnwick
