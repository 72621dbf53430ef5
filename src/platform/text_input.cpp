/*
 * Edits one line of text at a caret, kept as a byte offset, and shows it in a group that slides
 * behind a mask. Input changes `text_`, `caret_` or `composing_`, and `show` then rebuilds what is
 * seen from these three. A composition is shown at the caret but stays out of `text_`.
 */
#include "platform/text_input.hpp"

#include "platform/clock.hpp"
#include "platform/stage.hpp"

namespace tarnwick {
namespace {

constexpr Colour paper = 0xFFFBF0;
constexpr Colour rim = 0x4C2E20;
constexpr double padding = 6;
constexpr double caret_width = 2;
constexpr int blink_milliseconds = 500;

}  // namespace

Text_input::Text_input(const Rect& area, Text_format format, Action entered) : entered_(std::move(entered)) {
  move_to(area.corner());
  const Rect box{0, 0, area.width, area.height};
  add_rect(box, paper).frame(box, rim, 2);

  Group& window = add_group({padding, 0});
  window.set_mask({0, 0, area.width - 2 * padding, area.height});
  line_ = &window.add_group();
  field_ = &line_->add_text("", format, {.height = area.height, .middle = true});
  const double top = (area.height - format.size) / 2;
  caret_mark_ = &line_->add_rect({0, top - 1, caret_width, format.size + 2.0}, format.colour);
  underline_ = &line_->add_group({0, top + format.size + 1});

  on_press([this] { place_caret_at_pointer(); });
  stage().set_focus(*this, Stage::Typing::yes);
  show();
}

void Text_input::key_pressed(Key key) {
  // The layout's offsets would count the composing bytes as well, which are not in `text_`.
  if (!composing_.empty()) return;  // the keys are the input method's
  const Text_layout& layout = field_->layout();
  switch (key) {
    case Key::enter: return entered_();
    case Key::backspace: erase_to(layout.offset_beside(caret_, -1)); break;
    case Key::del: erase_to(layout.offset_beside(caret_, 1)); break;
    case Key::left: caret_ = layout.offset_beside(caret_, -1); break;
    case Key::right: caret_ = layout.offset_beside(caret_, 1); break;
    case Key::home: caret_ = 0; break;
    case Key::end: caret_ = text_.size(); break;
    default: return;
  }
  show();
}

void Text_input::text_typed(const std::string& text) {
  composing_.clear();
  text_.insert(caret_, text);
  caret_ += text.size();
  show();
}

void Text_input::text_composed(const std::string& composing) {
  composing_ = composing;
  show();
}

void Text_input::place_caret_at_pointer() {
  stage().set_focus(*this, Stage::Typing::yes);
  if (!composing_.empty()) return;
  caret_ = field_->layout().offset_at(field_->screen_transform().undo(stage().pointer()).x);
  show();
}

void Text_input::erase_to(std::size_t offset) {
  // The offset may lie on either side of the caret: with the caret at 3, an offset of 1 removes
  // bytes 1 and 2 and leaves the caret at 1.
  const auto [from, to] = std::minmax({offset, caret_});
  text_.erase(from, to - from);
  caret_ = from;
}

void Text_input::show() {
  caret_ = std::min(caret_, text_.size());
  field_->set_text(std::string(text_).insert(caret_, composing_));
  const Text_layout& layout = field_->layout();
  const double start = layout.caret_x(caret_);
  const double end = layout.caret_x(caret_ + composing_.size());

  underline_->clear();
  if (end > start) underline_->add_rect({start, 0, end - start, 1}, rim);

  const double room = line_->parent()->width() - caret_width;
  const double leftmost = std::min(0.0, room - layout.width());
  // Slides no further than the caret needs, and closes a gap on the right after erasing. With a
  // room of 100, a text 150 wide and the caret at 120, a line at 0 moves to -20, which puts the
  // caret at 100. `room` must not be negative, or the bounds of the clamp would cross.
  line_->move_to({std::clamp(std::max(line_->x(), leftmost), -end, room - end), 0});

  caret_mark_->move_to({end, 0});
  caret_mark_->set_visible(true);
  // The caret is lit before the interval starts anew, so that it stays in sight while one types.
  blink_ = start_interval(blink_milliseconds, [this] { caret_mark_->set_visible(!caret_mark_->visible()); });
}

}  // namespace tarnwick
