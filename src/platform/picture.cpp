/*
 * Makes pictures from image files, from corner points and from parts of other pictures. All of
 * them start as transparent Pixels that SDL or a Cairo painter then fills, and are wrapped in a
 * Picture only once finished, since they are shared as constant from then on. Cairo draws straight
 * into the vector's memory, so the vector must keep its size while a painter is on it.
 */
#include "platform/picture.hpp"

#include <SDL_image.h>

#include <cmath>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/painter.hpp"

namespace tarnwick {

Pixels Pixels::transparent(Size size) {
  return {.size = size,
          .values = std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height)};
}

Pixels Pixels::resized(Size new_size) const {
  Pixels result = transparent(new_size);
  const Painter painter = painter_on(result);
  // The scale must be set before the source, whose place is fixed by the scale in force at that
  // time. From 40 to 100 units wide it is 2.5.
  cairo_scale(painter.get(), 1.0 * new_size.width / size.width, 1.0 * new_size.height / size.height);
  cairo_set_source_surface(painter.get(), surface_over(*this).get(), 0, 0);
  // Padded, so that tiles keep their edges solid and meet without a seam.
  cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
  // Replaces the target's pixels instead of blending with them, so the alpha is carried over as it
  // is.
  cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(painter.get());
  return result;
}

Picture Picture::read(const std::string& path) {
  using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
  constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;

  const std::filesystem::path file = data_path(path);
  if (!std::filesystem::exists(file)) throw Data_error(path, "File was not found");
  const Surface decoded(IMG_Load(file.c_str()));
  const Surface plain(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), format, 0) : nullptr);
  if (!plain) throw Data_error(path, SDL_GetError());

  Pixels pixels = Pixels::transparent({plain->w, plain->h});
  pixels.file = std::filesystem::path(path).filename();
  // Cairo and the Pixels layout want colours multiplied by alpha, which decoded files don't have.
  // The surface's rows may be padded, hence its pitch; ours are exactly four bytes a pixel.
  SDL_PremultiplyAlpha(plain->w, plain->h, format, plain->pixels, plain->pitch, format, pixels.values.data(),
                       plain->w * 4);
  return Picture(std::move(pixels));
}

Subscription Picture::load(std::string path, std::function<void(Picture)> loaded) {
  return start_load([path = std::move(path), loaded = std::move(loaded)] { loaded(read(path)); });
}

Picture Picture::polygon(const std::vector<Point>& corners, Colour fill, Colour outline) {
  Size size;
  for (const Point& corner : corners) {
    // Leaves room for the outline past the furthest corner: one at 10.2 gives 11 + 1 = 12 pixels.
    // Corners are expected at 1 or more, as nothing is shifted.
    size.width = std::max(size.width, static_cast<int>(std::ceil(corner.x)) + 1);
    size.height = std::max(size.height, static_cast<int>(std::ceil(corner.y)) + 1);
  }

  Pixels pixels = Pixels::transparent(size);
  const Painter painter = painter_on(pixels);
  for (const Point& corner : corners) cairo_line_to(painter.get(), corner.x, corner.y);
  cairo_close_path(painter.get());
  set_colour(painter, fill);
  // Keeps the path, which the stroke below still needs.
  cairo_fill_preserve(painter.get());
  set_colour(painter, outline);
  cairo_set_line_join(painter.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(painter.get());
  return Picture(std::move(pixels));
}

Picture Picture::cut(int x, int y, Size size) const {
  Pixels frame = Pixels::transparent(size);
  frame.file = pixels_->file;
  const Painter painter = painter_on(frame);
  // Shifts the sheet so that its pixel at (x, y) lands on the frame's (0, 0). The picture must not
  // be empty here.
  cairo_set_source_surface(painter.get(), surface_over(*pixels_).get(), -x, -y);
  cairo_paint(painter.get());
  return Picture(std::move(frame));
}

}  // namespace tarnwick
