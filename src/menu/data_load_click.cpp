/*
 * Shows the list of slots and, on a click, checks the chosen game before it closes behind a cover.
 */
#include "menu/data_load_click.hpp"

#include "menu/slot_list.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/cover.hpp"
#include "widgets/dialogs.hpp"

namespace tarnwick {

void Data_load_click::show_board() {
  Board& board = add_board(Other_pic::big_board_3_pic);
  board.add_heading(Lang::text_load, Text::textfo20_bla);
  add_slot_list(board, {1, 2, 3, 4, Data::auto_save_slot}, [this](int slot) { deal_data(slot); });
  board.add_cancel(leave());
}

void Data_load_click::deal_data(int slot) {
  if (Data::savedata_arr.at(slot).status == Slot_status::empty) return;
  chosen = Data::check_slot(slot);
  if (!chosen) {
    // check_slot has just changed the slot's label, to damaged, or to empty if its file is gone,
    // so the list is drawn again.
    redraw();
    Sud::play(Sud::hint_sound);
    open<Notice>(Lang::text_save_damaged);
    return;
  }
  Data::now_data = slot;
  Sud::play(Sud::system_sound);
  open<Cover>().on_close([this] { close(); });
}

}  // namespace tarnwick
