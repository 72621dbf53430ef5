#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/group.hpp"

namespace tarnwick {

// A group that the canvas keeps drawn in a texture, and copies from there while nothing in it changes.
// Only its solid area is kept, which its children cover with opaque pixels: what they blend into it
// then comes out as it does on the screen. What lies outside that is drawn as in any group.
//
// A change inside one of its children draws that child's rectangle anew, as it lies after the change;
// anything else, or a change to a child's own place, draws all of it anew. So a child must not
// shrink away from what it showed before: the map's tiles never do, as their ground covers them.
//
// Up to two variants are kept side by side, for content that takes turns between two looks, so that
// each turn costs a copy. Whatever else changes draws both anew, each when it is next shown.
class Layer : public Group {
 public:
  // `solid` is in its own coordinates.
  explicit Layer(const Rect& solid);

  static constexpr int variant_count = 2;
  int variant() const { return variant_; }
  // `turn` shows the content as it looks in `variant`, and does nothing else: the same variant always
  // looks the same between two other changes.
  void show_variant(int variant, const std::function<void()>& turn);

  void draw(Canvas& canvas, const Transform& place, double alpha) const override;

 protected:
  void changed_within(const Node& part, bool moved) override;

 private:
  // What is still to be drawn anew in a variant, in the layer's own coordinates: a few rectangles apart,
  // as the tiles that change on one tick lie all over a floor, and past that the bounds of them all.
  struct Stale {
    static constexpr std::size_t most_parts = 8;
    bool all = true;
    std::vector<Rect> parts;

    void add(const Rect& part);
  };

  bool keep(Canvas& canvas, const Transform& place, const Rect& kept, const Rect& shown) const;

  std::uint64_t id_;
  Rect solid_;
  int variant_ = 0;
  bool turning_ = false;
  mutable std::array<Stale, variant_count> stale_;
};

}  // namespace tarnwick
