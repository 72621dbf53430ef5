#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/geometry.hpp"
#include "platform/picture.hpp"

struct SDL_Window;

namespace tarnwick {

// What the display tree is drawn on. Rectangles are in real pixels, and are snapped to whole ones.
class Canvas {
 public:
  explicit Canvas(SDL_Window* window);
  // In memory, with the software renderer: it needs no display.
  explicit Canvas(Size size);
  ~Canvas();

  Size size() const;

  // Whether the last frame stays on the canvas as it was drawn, so that the next may draw only the parts of
  // it that change: so it does on the software renderer, once it has drawn a whole frame at this size.
  bool keeps_frame() const;
  // A frame starts black; on a canvas that keeps its frame, a frame may instead draw only some parts, each
  // begun black, in whole pixels, and clipped to it. Only what is drawn reaches the screen.
  void begin_frame();
  void begin_part(const Rect& area);
  void end_frame();

  // The whole pixels that a rectangle fills when it is drawn.
  static Rect pixels_of(const Rect& area);

  // Nothing is drawn outside the clip.
  const Rect& clip() const { return clip_; }
  void set_clip(const Rect& clip);

  void fill(const Rect& area, Colour colour, double alpha);
  // Turned clockwise about its centre by `degrees`.
  void draw(const Picture& picture, const Rect& area, double alpha, double degrees = 0);

  // What a group drew over an area that it covers with opaque pixels, kept in a texture of the canvas's
  // own and copied from it while it stays the same. A layer is known by its owner's number and a
  // variant, and holds an `area` of whole pixels of the canvas, drawn under a transform with the same
  // scale and the same fraction of a pixel in its offset; it moves with the whole pixels of the offset.
  struct Layer_key {
    std::uint64_t owner = 0;
    int variant = 0;
    bool operator==(const Layer_key&) const = default;
  };
  // Whether the layer is kept, drawn as `place` would draw it, over all of `area`.
  bool holds_layer(const Layer_key& key, const Rect& area, const Transform& place) const;
  // Draws the `part` of a kept layer anew (all of it if none is given, or if it is not kept as `place`
  // would draw it over `area`, when it is made anew over `area`), with what `paint` draws under `place`
  // moved by whole pixels into the layer. Returns false if the canvas cannot keep layers.
  bool paint_layer(const Layer_key& key, const Rect& area, const std::optional<Rect>& part,
                   const Transform& place, const std::function<void(const Transform&)>& paint);
  // Copies the `area` of a kept layer onto the canvas, as it lies under `place`.
  void draw_layer(const Layer_key& key, const Rect& area, const Transform& place);

  // Drops every texture, as is needed when the graphics device has lost them.
  void forget_textures();

  // Of a canvas in memory.
  void save_png(const std::filesystem::path& file) const;
  // Of two canvases in memory: whether they hold the same picture, pixel for pixel.
  bool same_pixels(const Canvas& other) const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
  Rect clip_;
};

// Whether an OpenGL driver that calls itself this ("llvmpipe (LLVM 15.0.6, 256 bits)") draws with the
// processor, as no driver at all does too.
bool rasterises_in_software(std::string_view opengl_renderer);

}  // namespace tarnwick
