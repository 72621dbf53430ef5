#pragma once

#include <optional>
#include <string>

#include "platform/node.hpp"
#include "platform/text_layout.hpp"

namespace tarnwick {

// Where a text goes. A width or a height of 0 is as much as the text needs.
struct Text_box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  Align align = Align::left;
  Overflow overflow = Overflow::cut;
  bool middle = false;  // centred from top to bottom

  // One line in the very middle of an area, as on a button.
  static Text_box centred_in(const Rect& area, Overflow overflow = Overflow::shrink) {
    return {area.x, area.y, area.width, area.height, Align::centre, overflow, true};
  }
};

// Plain text, never markup, which is not drawn outside its field. A line of size 20 is 29 high with the
// field's margins, and each further line adds 25.
class Text_field : public Node {
 public:
  Text_field(std::string text, Text_format format, const Text_box& box);

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  const Text_format& format() const { return format_; }
  void set_format(Text_format format);

  const Text_layout& layout() const;
  // Some of the text does not fit.
  bool clipped() const { return layout().is_cut() || max_scroll() > 1; }

  // The first line shown, from 1 up to `max_scroll`, which is 1 if all of the text fits.
  int scroll() const { return scroll_; }
  int max_scroll() const { return layout().line_count() - lines_shown() + 1; }
  void set_scroll(int line);
  // Lets the wheel and the keys scroll it; `scrolled` is called when they have.
  void on_scroll(Action scrolled);

  Rect own_bounds() const override;
  // What it draws over those bounds at `scale` pixels to the unit: its letters as they are aligned and
  // scrolled. Empty if it has no text.
  const Picture& painted(double scale) const;
  void draw(Canvas& canvas, const Transform& place, double alpha) const override;

 protected:
  void wheel_turned(int steps) override;
  void key_pressed(Key key) override;

 private:
  int lines_shown() const;
  void scroll_by(int lines);
  void lay_out_again();

  std::string text_;
  Text_format format_;
  Text_box box_;
  int scroll_ = 1;
  Action scrolled_;

  // Made when they are first needed.
  mutable std::optional<Text_layout> layout_;
  mutable Picture painted_;
  mutable double painted_scale_ = 0;
};

}  // namespace tarnwick
