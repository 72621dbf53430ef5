/*
 * Shows the items a page at a time and opens an item's card in place of the list when its row is
 * clicked. The optional target travels on to the card, and the card's change_yn travels back: it
 * is read as the card closes and decides whether the list closes too.
 */
#include "panels/equip_click.hpp"

#include <fmt/format.h>

#include "catalogue/equipment.hpp"
#include "panels/equip_detail_click.hpp"
#include "panels/room_parts.hpp"
#include "panels/ruled_list.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"

namespace tarnwick {
namespace {

// In the order of `columns` in show_board, by which the list's cells are looked up.
constexpr int number_column = 0;
constexpr int star_column = 1;
constexpr int item_column = 2;
constexpr int place_column = 3;

void fill_row(const Ruled_list& list, Group& row, int eq) {
  constexpr double picture_width = 40;
  const db_equipment& item = Equipment::eq_arr[eq];
  const db_equipment_stat& stat = Equipment::eq_stat_arr[eq];
  const bool known = stat.know_yn;
  const bool owned = known && stat.have_yn;
  const Text_format format = owned ? Text::textfo24_ori : Text::textfo24_glay;

  row.add_text(std::to_string(eq), Text::textfo24_ori, list.text_box(number_column));
  row.add_text(known ? std::to_string(item.star) : "-", format, list.text_box(star_column));
  if (known) {
    Rect socket = list.cell(item_column);
    // The picture is centred in the first 46 of the cell, not in the whole wide column, which
    // leaves the rest to the name.
    socket.width = picture_width + 6;
    row.add_picture(Equipment_pic::eq_pic_arr[eq]).centre_on(socket.centre() + Point{0, 0.5});
  }
  row.add_text(known ? item.namee : "???", format, list.text_box(item_column, picture_width));
  row.add_text(known && stat.at_floor > 0 ? place_name(place_of(stat)) : "-",
               owned ? Text::textfo20_ori : Text::textfo20_glay, list.text_box(place_column));
}

}  // namespace

void Equip_click::show_board() {
  Board& board = add_board(Other_pic::big_board_2_pic);
  const std::vector<Ruled_list::Column> columns{
      {"No", 40}, {"Star", 80}, {"Item", 480, Align::left}, {"Area", 82}};
  auto& list = board.add<Ruled_list>(0, columns, rows_per_page);
  const int items = Equipment::eq_arr.count();
  pager_.for_each(items, [&](int eq, int on_page) {
    fill_row(list,
             list.add_row(on_page, fmt::format("equip_{:03}", eq), [this, eq] { equip_detail_active(eq); }),
             eq);
  });

  board.add_cancel(leave());
  pager_.add_arrows(board, board.strip_place(280), board.strip_place(360), items, Sud::system_sound,
                    [this] { redraw(); });
  if (target_) boxes().Msg_many.stage_start(Tutorial::item_list_opened_to_place, board.position());
}

void Equip_click::equip_detail_active(int eq) {
  // The row of an unknown item can be clicked too, but stays silent and opens nothing.
  if (!Equipment::eq_stat_arr[eq].know_yn) return;
  Sud::play(Sud::ok_sound);
  auto& card = open_instead<Equip_detail_click>(eq, target_);
  card.on_close([this, &card] {
    if (card.change_yn) close();
  });
}

}  // namespace tarnwick
