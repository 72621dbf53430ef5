/*
 * Centres a board and its button strip on the screen as one block, and places buttons and a
 * heading relative to the picture.
 */
#include "widgets/board.hpp"

#include <algorithm>
#include <cmath>

#include "shell/main_state.hpp"
#include "shell/pictures.hpp"

namespace tarnwick {
namespace {

constexpr double strip_height = 60;
constexpr double strip_gap = 15;  // between the board and its buttons
constexpr double inset = 10;

}  // namespace

Board::Board(const Picture& picture) : face_(Rect::of(picture.size())) {
  add_picture(picture);
  // Rounded down to whole units: on a screen 600 high, a picture 301 high gives (600 - 301 - 60) /
  // 2 = 119.5, so 119.
  move_to({std::floor((Main::s_width - face_.width) / 2),
           std::floor((Main::s_height - face_.height - strip_height) / 2)});
}

void Board::lower_to(double top) {
  const double lowest = std::floor(Main::s_height - face_.height - strip_height);
  // The outer max keeps the board from rising when `top` is above its present place.
  move_to({position().x, std::max(position().y, std::min(top, lowest))});
}

Point Board::ok_place() const {
  return strip_place(face_.width - Other_pic::btn_ok_pic.width());
}

Point Board::strip_place(double x) const {
  // Buttons start 15 below the picture, which leaves 45 of the strip's 60 for their height.
  return {x, face_.height + strip_gap};
}

Group& Board::add_ok(Action action) {
  return add_button(Other_pic::btn_ok_pic, ok_place(), std::move(action));
}

Group& Board::add_cancel(Action action) {
  return add_button(Other_pic::btn_cancel_pic, cancel_place(), std::move(action));
}

Text_field& Board::add_heading(std::string text, Text_format format, Align align) {
  return add_text(
      std::move(text), format,
      {.x = inset, .y = inset, .width = face_.width - 2 * inset, .align = align, .overflow = Overflow::wrap});
}

Action with_sound(Sud::Sound sound, Action action) {
  return [sound, action = std::move(action)] {
    Sud::play(sound);
    action();
  };
}

}  // namespace tarnwick
