#pragma once

#include <string>

#include "platform/group.hpp"
#include "shell/sud.hpp"

namespace tarnwick {

// A panel's board: its picture, in the middle of the screen together with a strip for buttons below it.
// What is added to a board is placed from the picture's top left corner.
class Board : public Group {
 public:
  explicit Board(const Picture& picture);

  // The picture's size.
  const Rect& face() const { return face_; }

  // In the strip: at the board's right end, at its left end, and `x` from its left end.
  Point ok_place() const;
  Point cancel_place() const { return strip_place(0); }
  Point strip_place(double x) const;

  // Moves the board down until its top is at `top`, or as far as its strip stays on the screen.
  void lower_to(double top);

  // The usual two buttons. Neither plays a sound by itself: see `with_sound`.
  Group& add_ok(Action action);
  Group& add_cancel(Action action);

  // A text that wraps across the top of the board, 10 units in from its edges.
  Text_field& add_heading(std::string text, Text_format format, Align align = Align::left);

 private:
  Rect face_;
};

// An action that plays `sound` first.
Action with_sound(Sud::Sound sound, Action action);

}  // namespace tarnwick
