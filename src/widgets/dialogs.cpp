/*
 * Builds three small panels on a board, each with buttons that act first and close the panel last.
 */
#include "widgets/dialogs.hpp"

#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/text_scroll.hpp"

namespace tarnwick {

Notice::Notice(std::string text, Look look, Action go)
    : Panel(Shade::light), text_(std::move(text)), look_(look), go_(std::move(go)) {}

void Notice::show_board() {
  Board& board = add_board(Other_pic::board_1_pic);
  const Rect face = board.face();
  Text_field& text = board.add_text(
      text_, Text::textfo20_bla,
      {.x = 10, .y = 10, .width = face.width - 20, .height = face.height - 20, .overflow = Overflow::wrap});
  if (look_.scroll_bar) board.add<MyTextScroll>(text);

  const Action dismiss = with_sound(Sud::ok_sound, [this] { close(); });
  if (go_) {
    board.add_cancel(dismiss);
    board.add_button(Other_pic::btn_go_pic, board.ok_place(), [this, dismiss] {
      // go_ belongs to this panel, so it is called before the panel closes.
      go_();
      dismiss();
    });
  } else {
    Group& ok = board.add_ok(dismiss);
    // Moves OK up from the strip's usual gap to the picture's lower edge. With go_ set,
    // button_on_edge has no effect.
    if (look_.button_on_edge) ok.move_to({ok.x(), face.height});
  }
}

void Confirm_click::show_board() {
  Board& board = add_board(Other_pic::board_1_pic);
  board.add_heading(content_text_, Text::textfo20_bla);
  board.add_cancel(leave());
  board.add_ok(with_sound(ok_sound_, [this] {
    // Set before close, so that it can be read once the panel closes; Cancel leaves it false.
    confirmed = true;
    close();
  }));
}

void Rename_box::show_board() {
  Board& board = add_board(Other_pic::board_4_pic);
  board.add_heading(prompt_, Text::textfo20_bla);
  rename_input_ = &board.add<Text_input>(Rect{17, 76, 266, 34}, Text::textfo20_bla, [this] { rename_ok(); });
  board.add_cancel(leave());
  board.add_ok([this] { rename_ok(); });
}

// Both OK and the input's own callback end here, so the sound is played here and not through
// with_sound.
void Rename_box::rename_ok() {
  Sud::play(Sud::ok_sound);
  named_(rename_input_->text());
  close();
}

}  // namespace tarnwick
