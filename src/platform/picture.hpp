#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/signal.hpp"

namespace tarnwick {

// Rows of 0xAARRGGBB, the colours multiplied by the alpha.
struct Pixels {
  Size size;
  std::vector<std::uint32_t> values;
  std::string file;  // the name of the file that they came from, if any: "btn_ok.png"

  static Pixels transparent(Size size);

  // Smoothly stretched or shrunk.
  Pixels resized(Size new_size) const;
};

// Pixels that never change, shared by all who show them: as cheap to copy as a pointer. It may be empty.
class Picture {
 public:
  Picture() = default;
  explicit Picture(Pixels pixels) : pixels_(std::make_shared<const Pixels>(std::move(pixels))) {}

  // A PNG or JPEG file of the game's data. One that can't be read is a Data_error.
  static Picture read(const std::string& path);
  [[nodiscard]] static Subscription load(std::string path, std::function<void(Picture)> loaded);

  // A filled shape with a thin outline, which takes up a unit on each side of the edges.
  static Picture polygon(const std::vector<Point>& corners, Colour fill, Colour outline);

  // A copy of one frame of a sheet. What lies outside the sheet is transparent.
  Picture cut(int x, int y, Size size) const;

  Size size() const { return pixels_ ? pixels_->size : Size{}; }
  double width() const { return size().width; }
  double height() const { return size().height; }
  const std::shared_ptr<const Pixels>& pixels() const { return pixels_; }

  explicit operator bool() const { return pixels_ != nullptr; }
  bool operator==(const Picture&) const = default;

 private:
  std::shared_ptr<const Pixels> pixels_;
};

}  // namespace tarnwick
