#pragma once

#include <cairo.h>

#include "platform/owned.hpp"
#include "platform/picture.hpp"

// Cairo over our own pixels, which are laid out as it expects.
namespace tarnwick {

using Cairo_surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Painter = Owned<cairo_t, cairo_destroy>;

inline Cairo_surface surface_over(const Pixels& pixels) {
  // Cairo has no read-only surface; only `painter_on` draws into one.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.values.data()));
  const auto [width, height] = pixels.size;
  return Cairo_surface(
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4));
}

inline Painter painter_on(Pixels& pixels) {
  return Painter(cairo_create(surface_over(pixels).get()));
}

inline void set_colour(const Painter& painter, Colour colour) {
  const auto channel = [colour](int shift) { return ((colour >> shift) & 0xFF) / 255.0; };
  cairo_set_source_rgb(painter.get(), channel(16), channel(8), channel(0));
}

}  // namespace tarnwick
