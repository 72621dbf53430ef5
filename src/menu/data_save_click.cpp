/*
 * Offers four slots and saves into the one clicked, then either shows why that failed or refreshes
 * the list.
 */
#include "menu/data_save_click.hpp"

#include "menu/data.hpp"
#include "menu/rank_game.hpp"
#include "menu/slot_list.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/dialogs.hpp"

namespace tarnwick {
namespace {

constexpr int first_day_to_rate = 15;

}  // namespace

void Data_save_click::show_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  board.add_heading(Lang::text_save, Text::textfo20_bla);
  add_slot_list(board, {1, 2, 3, 4}, [this](int slot) { save(slot); });
  board.add_cancel(leave());
}

void Data_save_click::save(int slot) {
  Sud::play(Sud::system_sound);
  if (std::string why; !Data::Save_game(slot, &why)) {
    Sud::play(Sud::hint_sound);
    open<Notice>(Lang::text_save_failed + "\n" + why);
    return;
  }
  // Save_game has waited for the worker and updated the slot's label by now, so this draws the new
  // name and time.
  redraw();
  if (!Main::rank_yn && Main::game_day >= first_day_to_rate) open<Rank_game>();
}

}  // namespace tarnwick
