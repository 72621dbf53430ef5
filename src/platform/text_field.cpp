/*
 * Shows a text in a box and, on request, lets the wheel and the keys scroll it. The layout and the
 * painted picture are made on demand and kept: drawing asks for the picture, which asks for the
 * layout. A change of text or format drops both and returns to the first line, while a scroll
 * drops the picture alone.
 */
#include "platform/text_field.hpp"

#include <algorithm>
#include <cmath>

#include "platform/canvas.hpp"
#include "platform/stage.hpp"

namespace tarnwick {
namespace {

constexpr double margin = 2;  // above the first line and below the last

}  // namespace

Text_field::Text_field(std::string text, Text_format format, const Text_box& box)
    : text_(std::move(text)), format_(format), box_(box) {
  move_to({box.x, box.y});
}

void Text_field::set_text(std::string text) {
  if (text == text_) return;
  // The old area is marked before the text changes, since the bounds may depend on it.
  damage();
  text_ = std::move(text);
  lay_out_again();
}

void Text_field::set_format(Text_format format) {
  if (format == format_) return;
  damage();
  format_ = format;
  lay_out_again();
}

void Text_field::lay_out_again() {
  layout_.reset();
  painted_ = {};
  scroll_ = 1;
  reshaped();
}

const Text_layout& Text_field::layout() const {
  if (!layout_) layout_.emplace(text_, format_, box_.width, box_.overflow);
  return *layout_;
}

int Text_field::lines_shown() const {
  const int lines = layout().line_count();
  if (box_.height <= 0) return lines;
  return std::clamp(static_cast<int>((box_.height - margin) / format_.line_height()), 1, lines);
}

void Text_field::set_scroll(int line) {
  line = std::clamp(line, 1, max_scroll());
  if (std::exchange(scroll_, line) == line) return;
  painted_ = {};
  restyled();
}

void Text_field::on_scroll(Action scrolled) {
  scrolled_ = std::move(scrolled);
  // Judged by the text of this moment: one that fits takes no focus when pressed.
  if (max_scroll() > 1) on_press([this] { stage().set_focus(*this); });
}

void Text_field::scroll_by(int lines) {
  if (!scrolled_) return;
  set_scroll(scroll_ + lines);
  scrolled_();
}

void Text_field::wheel_turned(int steps) {
  // Positive steps go up. Held within the range first, a huge count cannot overflow when it is
  // added to the scroll.
  scroll_by(-std::clamp(steps, -max_scroll(), max_scroll()));
}

void Text_field::key_pressed(Key key) {
  switch (key) {
    case Key::up: return scroll_by(-1);
    case Key::down: return scroll_by(1);
    case Key::page_up: return scroll_by(-lines_shown());
    case Key::page_down: return scroll_by(lines_shown());
    default: return;
  }
}

Rect Text_field::own_bounds() const {
  return {0, 0, box_.width > 0 ? box_.width : std::ceil(layout().width()),
          box_.height > 0 ? box_.height : layout().line_count() * format_.line_height() + 2 * margin};
}

const Picture& Text_field::painted(double scale) const {
  // Painted at the display's own resolution, so that it stays sharp when the layout is scaled.
  if (!text_.empty() && (!painted_ || painted_scale_ != scale)) {
    const Rect field = own_bounds();
    const auto pixels_in = [&](double units) { return static_cast<int>(std::ceil(units * scale)); };
    Pixels pixels = Pixels::transparent({pixels_in(field.width), pixels_in(field.height)});
    const double top = box_.middle ? (field.height - lines_shown() * format_.line_height()) / 2 : margin;
    // `scroll_` counts lines from 1, the layout from 0.
    layout().paint(pixels, {{0, top * scale}, scale}, field.width, box_.align, scroll_ - 1, lines_shown());
    painted_ = Picture(std::move(pixels));
    painted_scale_ = scale;
  }
  return painted_;
}

void Text_field::draw(Canvas& canvas, const Transform& place, double alpha) const {
  if (text_.empty()) return;
  const Picture& picture = painted(place.scale);
  canvas.draw(picture, {place.offset.x, place.offset.y, picture.width(), picture.height()}, alpha);
}

}  // namespace tarnwick
