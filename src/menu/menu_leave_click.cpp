/*
 * Puts the stored question on a board with two answers: cancel just leaves the page, while OK
 * opens a `Cover` and runs `left_` only when that closes.
 */
#include "menu/menu_leave_click.hpp"

#include "menu/page_parts.hpp"
#include "shell/pictures.hpp"
#include "widgets/cover.hpp"

namespace tarnwick {

void Menu_leave_click::show_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  add_question(board, question_);
  board.add_cancel(leave());
  board.add_ok(with_sound(Sud::system_sound, [this] { open<Cover>().on_close(left_); }));
}

}  // namespace tarnwick
