#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"
#include "platform/picture.hpp"

namespace tarnwick {

// All text is bold, and in one font.
struct Text_format {
  int size = 20;  // in layout units
  Colour colour = black;

  bool operator==(const Text_format&) const = default;

  // Where a line's letters stand, and how far apart lines are.
  double baseline() const { return size * 0.98; }
  double line_height() const { return size * 1.25; }
};

enum class Align { left, centre, right };

// What becomes of a line that is longer than its field is wide.
enum class Overflow {
  cut,     // ends in an ellipsis
  wrap,    // goes on in the next line; only then do "\n" and "\r" break lines
  shrink,  // is set smaller until it fits
};

// Picks the letter forms and the line-breaking rules for text laid out from now on: "en", "zh-TW", "zh-CN".
void set_text_language(const std::string& code);

// Plain text, shaped and broken into lines. All measures are in layout units, whatever the resolution.
class Text_layout {
 public:
  // A `width` of 0 sets no limit.
  Text_layout(std::string_view text, Text_format format, double width, Overflow overflow);
  Text_layout(Text_layout&&) noexcept;
  Text_layout& operator=(Text_layout&&) noexcept;
  ~Text_layout();

  int line_count() const;
  double width() const;
  bool is_cut() const;
  bool lacks_glyphs() const;
  // How many characters wrapping has left alone on the last line, spaces aside: 0 where the last line
  // starts a paragraph of its own.
  int wrapped_last_line_length() const;

  // For editing a single line; `offset` counts bytes.
  double caret_x(std::size_t offset) const;
  std::size_t offset_at(double x) const;
  std::size_t offset_beside(std::size_t offset, int direction) const;

  // Paints `lines` lines from `first_line` on, aligned within `width`; `place` leads to the pixels.
  void paint(Pixels& pixels, const Transform& place, double width, Align align, int first_line,
             int lines) const;

 private:
  struct Pango;
  std::unique_ptr<Pango> pango_;
  Text_format format_;
};

}  // namespace tarnwick
