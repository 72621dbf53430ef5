/*
 * Joins two roster monsters in steps kept in two indices, where 0 means not yet picked. A row
 * click fills the first index, the next one fills the second and opens the confirmation, and its
 * closing empties both. The marks and covers on the rows are worked out from these indices while
 * the list is built, so a change to them is followed by a redraw.
 */
#include "panels/monster_synthesis_click.hpp"

#include <fmt/format.h>

#include "panels/creature_rows.hpp"
#include "panels/room_parts.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "widgets/boxes.hpp"
#include "widgets/dialogs.hpp"
#include "world/roster.hpp"

namespace tarnwick {
namespace {

// Counts from 0 as `cell` does, so the list needs at least eight columns; `cell` throws on fewer.
constexpr int stat_column = 7;

}  // namespace

void Monster_synthesis_click::show_board() {
  Board& board = add_board(Other_pic::big_board_2_pic);
  add_rows(board);
  board.add_cancel([this] { leave_active(); });
  pager_.add_arrows(board, board.strip_place(250), board.strip_place(330), Monster::monster_arr.count(),
                    Sud::system_sound, [this] { redraw(); });

  int& explained = Main::sp_event_arr[Special_event::synthesis_explained];
  if (Main::newbie_hint_yn && explained == 0) {
    // Set along with the message, so that later builds of the board skip it. With hints off it
    // stays 0, and the explanation is still to come.
    explained = 1;
    boxes().Msg.show_message(Hint::about_synthesis);
  }
}

void Monster_synthesis_click::add_rows(Group& board) {
  auto& list = board.add<Ruled_list>(0, creature_columns("Area", 234, {{"Stat", 50}}), rows_per_page);
  pager_.for_each(Monster::monster_arr.count(), [&](int index, int on_page) {
    const db_monster& monster = Monster::monster_arr[index];
    Group& row = list.add_row(on_page, fmt::format("creature_{:03}", index),
                              [this, index] { synthesis_check(index); });
    add_creature_cells(list, row, index);
    // Unplaced monsters too: B0-0-0.
    row.add_text(place_name(place_of(monster)), creature_format(monster),
                 list.text_box(creature_area_column));
    if (index == choosed_no_1_ || index == choosed_no_2_) {
      row.add_picture(Other_pic::mark_pic).centre_on(list.cell(stat_column).centre());
    }
    if (!can_be_chosen(monster)) row.add_picture(Other_pic::cover_700_35_bla_pic);
  });
}

// Any monster that may be joined, at first; then only the first one's partners.
bool Monster_synthesis_click::can_be_chosen(const db_monster& monster) const {
  if (choosed_no_1_ == 0) return can_synthesise(monster);
  return can_synthesise(monster, Monster::monster_arr[choosed_no_1_]);
}

void Monster_synthesis_click::synthesis_check(int index) {
  // Covered rows keep their click action, so they are turned away here.
  if (!can_be_chosen(Monster::monster_arr[index])) return;
  if (choosed_no_1_ == 0) {
    choosed_no_1_ = index;
    redraw();
    return;
  }
  choosed_no_2_ = index;
  redraw();
  synthesis_confirm();
}

void Monster_synthesis_click::synthesis_confirm() {
  auto& box = open<Confirm_click>(Lang::text_ok_not, Sud::manyhappen_sound, Shade::dark);
  box.on_close([this, &box] {
    // Runs on either answer. The indices are cleared only after synthesise has had them; left set,
    // they would limit the next pick to the old partners.
    if (box.confirmed) synthesise(choosed_no_1_, choosed_no_2_);
    choosed_no_1_ = choosed_no_2_ = 0;
    redraw();
  });
}

void Monster_synthesis_click::leave_active() {
  Sud::play(Sud::cancel_sound);
  // Cancel goes back one step: a first pick is only dropped, and the next cancel closes the panel.
  if (choosed_no_1_ == 0) {
    close();
    return;
  }
  choosed_no_1_ = 0;
  redraw();
}

}  // namespace tarnwick
