/*
 * Asks for a rating on a board with two buttons. OK opens the store's link first; both buttons end
 * in `answered`, which sets the shared flag and closes the panel.
 */
#include "menu/rank_game.hpp"

#include "menu/page_parts.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"

namespace tarnwick {

void Rank_game::show_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  add_question(board, Main::on_desktop() ? Lang::text_rank_game_1 : Lang::text_rank_game_2);
  board.add_cancel(with_sound(Sud::cancel_sound, [this] { answered(); }));
  board.add_ok(with_sound(Sud::ok_sound, [this] {
    Links::store().open();
    answered();
  }));
}

void Rank_game::answered() {
  Main::rank_yn = true;
  close();
}

}  // namespace tarnwick
