#pragma once

#include <filesystem>
#include <memory>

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

  // A frame starts black.
  void begin_frame();
  void end_frame();

  // Nothing is drawn outside the clip.
  const Rect& clip() const { return clip_; }
  void set_clip(const Rect& clip);

  void fill(const Rect& area, Colour colour, double alpha);
  // Turned clockwise about its centre by `degrees`.
  void draw(const Picture& picture, const Rect& area, double alpha, double degrees = 0);

  // Drops every texture, as is needed when the graphics device has lost them.
  void forget_textures();

  // Of a canvas in memory.
  void save_png(const std::filesystem::path& file) const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
  Rect clip_;
};

}  // namespace tarnwick
