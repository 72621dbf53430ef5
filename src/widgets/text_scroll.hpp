#pragma once

#include "platform/group.hpp"

namespace tarnwick {

// A scrolling bar beside a text field of the same group. Its arrows are only its ends, and take no clicks.
class MyTextScroll : public Group {
 public:
  explicit MyTextScroll(Text_field& text);

 private:
  void scroll_text_to_thumb();
  void move_thumb_to_text();

  Text_field& text_;
  Bitmap* thumb_;
  Rect travel_;  // of the thumb's position
};

}  // namespace tarnwick
