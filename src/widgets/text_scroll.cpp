/*
 * Keeps a thumb and a text field in step, both ways. Dragging the thumb scrolls the text, and
 * scrolling the text moves the thumb.
 */
#include "widgets/text_scroll.hpp"

#include "platform/stage.hpp"
#include "shell/arithmetic.hpp"
#include "shell/pictures.hpp"

namespace tarnwick {

MyTextScroll::MyTextScroll(Text_field& text) : text_(text) {
  move_to({text.bounds().right() + 10, text.y() - 10});

  const double top = add_picture(Other_pic::arrow_up_2_pic).height();
  const Rect track = add_picture(Other_pic::scroll_bg_pic, {0, top}).bounds();
  add_picture(Other_pic::arrow_down_2_pic, {0, track.bottom()});
  thumb_ = &add_picture(Other_pic::scroll_bar_pic, track.corner());
  // The position is that of the thumb's top, so its own height comes off the track. The width of 0
  // keeps the drag vertical.
  travel_ = {0, top, 0, track.height - thumb_->height()};

  thumb_->on_press([this] { stage().start_drag(*thumb_, travel_, [this] { scroll_text_to_thumb(); }, {}); });
  text.on_scroll([this] { move_thumb_to_text(); });
}

void MyTextScroll::scroll_text_to_thumb() {
  const double share = (thumb_->y() - travel_.y) / travel_.height;
  // Scroll positions run from 1: halfway with a `max_scroll` of 11 gives 0.5 * 10 + 1 = 6.
  text_.set_scroll(to_int(share * (text_.max_scroll() - 1)) + 1);
}

void MyTextScroll::move_thumb_to_text() {
  // `std::max` avoids dividing by 0 when `max_scroll` is 1.
  const double share = (text_.scroll() - 1.0) / std::max(1, text_.max_scroll() - 1);
  thumb_->move_to({0, travel_.y + share * travel_.height});
}

}  // namespace tarnwick
