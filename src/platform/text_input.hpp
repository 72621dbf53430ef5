#pragma once

#include <string>

#include "platform/group.hpp"

namespace tarnwick {

// A box for typing one line, with a caret, the editing keys and an input method's composition.
// It starts empty and takes the keyboard at once.
class Text_input : public Group {
 public:
  Text_input(const Rect& area, Text_format format, Action entered);

  const std::string& text() const { return text_; }

 protected:
  void key_pressed(Key key) override;
  void text_typed(const std::string& text) override;
  void text_composed(const std::string& composing) override;

 private:
  void place_caret_at_pointer();
  void erase_to(std::size_t offset);
  void show();

  Action entered_;
  std::string text_;
  std::size_t caret_ = 0;  // in bytes
  std::string composing_;  // shown at the caret, but not yet part of the text

  Group* line_;  // slides, to keep the caret in view
  Text_field* field_;
  Shape* caret_mark_;
  Group* underline_;
  Subscription blink_;
};

}  // namespace tarnwick
