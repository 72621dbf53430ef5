#include "platform/layer.hpp"

#include <cassert>
#include <cmath>

#include "platform/canvas.hpp"
#include "platform/stage.hpp"

namespace tarnwick {
namespace {

// Layers are known by a number that is never given twice, so that a texture kept for one that is gone
// can't be taken for another made at the same address.
std::uint64_t next_layer_id() {
  static std::uint64_t last = 0;
  return ++last;
}

// The whole pixels that a rectangle touches.
Rect whole_pixels(const Rect& area) {
  const double left = std::floor(area.x);
  const double top = std::floor(area.y);
  return {left, top, std::ceil(area.right()) - left, std::ceil(area.bottom()) - top};
}

}  // namespace

// Each rectangle once: one that holds another takes its place.
void Layer::Stale::add(const Rect& part) {
  if (all || part.empty()) return;
  if (std::ranges::any_of(parts, [&](const Rect& kept) { return kept.cut_to(part) == part; })) return;
  std::erase_if(parts, [&](const Rect& kept) { return part.cut_to(kept) == kept; });
  parts.push_back(part);
  if (parts.size() <= most_parts) return;
  Rect joined;
  for (const Rect& kept : parts) joined = joined.joined(kept);
  parts = {joined};
}

Layer::Layer(const Rect& solid) : id_(next_layer_id()), solid_(solid) {}

void Layer::show_variant(int variant, const std::function<void()>& turn) {
  assert(variant >= 0 && variant < variant_count);
  // What `turn` changes tells the stage what to draw anew; the rest of the two variants looks the same.
  turning_ = true;
  turn();
  turning_ = false;
  variant_ = variant;
}

void Layer::changed_within(const Node& part, bool moved) {
  if (turning_) return;
  for (Stale& stale : stale_) {
    if (&part == this || moved) {
      stale = {};
    } else {
      stale.add(part.bounds());
    }
  }
}

void Layer::draw(Canvas& canvas, const Transform& place, double alpha) const {
  const Rect outer_clip = canvas.clip();
  const Rect kept = Canvas::pixels_of(place(solid_)).cut_to(Rect::of(canvas.size()));
  const Rect solid = kept.cut_to(outer_clip);
  if (alpha < 1 || solid.empty() || !keep(canvas, place, kept, solid))
    return Group::draw(canvas, place, alpha);

  // Around the solid area, as in any group.
  const Rect all = whole_pixels(place(own_bounds())).cut_to(outer_clip);
  for (const Rect& strip : {Rect{all.x, all.y, all.width, solid.y - all.y},
                            Rect{all.x, solid.bottom(), all.width, all.bottom() - solid.bottom()},
                            Rect{all.x, solid.y, solid.x - all.x, solid.height},
                            Rect{solid.right(), solid.y, all.right() - solid.right(), solid.height}}) {
    if (strip.empty()) continue;
    canvas.set_clip(strip);
    Group::draw(canvas, place, alpha);
  }
  canvas.set_clip(outer_clip);
}

// Brings the kept drawing of the current variant up to date, and copies its `shown` part onto the canvas.
// A drawing made anew is made over all of the layer that lies on the canvas, `kept`, and not only over
// the part of it that is being drawn, so that the frames after draw from the same one.
bool Layer::keep(Canvas& canvas, const Transform& place, const Rect& kept, const Rect& shown) const {
  const Canvas::Layer_key key{id_, variant_};
  Stale& stale = stale_.at(variant_);
  const auto paint = [&](const Transform& moved) { Group::draw(canvas, moved, 1); };
  if (stale.all || !canvas.holds_layer(key, shown, place)) {
    if (!canvas.paint_layer(key, kept, std::nullopt, place, paint)) return false;
  } else {
    for (const Rect& part : stale.parts)
      canvas.paint_layer(key, kept, whole_pixels(place(part)), place, paint);
  }
  stale = {.all = false, .parts = {}};
  canvas.draw_layer(key, shown, place);
  return true;
}

}  // namespace tarnwick
