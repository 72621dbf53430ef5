/*
 * Shows what an item does when carried and when placed, and with a target lets the player place it
 * there. change_yn is the card's answer to whoever opened it.
 */
#include "panels/equip_detail_click.hpp"

#include "catalogue/equipment.hpp"
#include "panels/room_parts.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "widgets/boxes.hpp"
#include "world/dungeon.hpp"
#include "world/items.hpp"

namespace tarnwick {

void Equip_detail_click::show_board() {
  const db_equipment& item = Equipment::eq_arr[point_no_];
  Board& board = add_board(Other_pic::big_board_pic);
  add_item_frame(board, {card_margin, 16}, point_no_);
  add_card_title(board, {85, 27}, item.star, item.namee);
  add_effect_list(board, 78, Lang::text_adventurer_effect, Effect_source::carried_item,
                  Dungeon::get_carrier_effect_arr(point_no_));
  add_effect_list(board, 200, Lang::text_area_effect, Effect_source::placed_item,
                  Dungeon::get_effect_arr(point_no_));

  board.add_cancel(leave());
  if (target_) board.add_ok([this, target = *target_] { check_equip(target); });
  boxes().Msg_many.stage_start(Tutorial::item_card_opened, board.position());
}

void Equip_detail_click::check_equip(Place target) {
  // An item can be known, and so have a card, without being owned; the click then brings a message
  // and the card stays open.
  if (!Equipment::eq_stat_arr[point_no_].have_yn) return boxes().Msg.show_message(Hint::item_not_owned);
  Sud::play(Sud::system_sound);
  place_item(point_no_, target);
  // Set before close(), since the list's on_close reads it.
  change_yn = true;
  close();
}

}  // namespace tarnwick
