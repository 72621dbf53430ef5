/*
 * Draws the card of one room and, on OK, stores that room in `Build_click::build_room_no` and
 * closes. Cancelling leaves that value alone, so an earlier choice stands. The build menu can also
 * call `check_area_ok` itself, which makes the same choice without a click.
 */
#include "panels/area_detail_click.hpp"

#include "build/work_orders.hpp"
#include "panels/room_parts.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "widgets/parts.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {

Area_detail_click::Area_detail_click(Room_kind kind) : Panel(Shade::dark), point_no_(kind) {
  Room::area_stat_arr[kind].first_time = false;
}

void Area_detail_click::show_board() {
  const db_room& room = Room::area_arr[point_no_];
  Board& board = add_board(Other_pic::big_board_pic);
  add_room_picture(board, {card_margin, 26}, point_no_);
  add_card_title(board, {135, 12}, room.star, room.namee);
  add_cost_block(
      board, {135, 48}, room.cost(),
      {.scale = 0.75, .spacing = {165, 34}, .gap = 4, .prefix = "x ", .format = Text::textfo24_bla});

  // Most rooms have either a description or effects, so the effects follow wherever the words end.
  double top = 124;
  // `top` moves down by the height that the wrapped words take: a text 60 high puts the effects at
  // 124 + 60 + 8 = 192, and no text puts them at 132.
  if (!room.dsc.empty()) {
    const double width = board.face().width - 2 * card_margin;
    top += board
               .add_text(room.dsc, Text::textfo20_bla,
                         {.x = card_margin, .y = top, .width = width, .overflow = Overflow::wrap})
               .height();
  }
  add_effect_list(board, top + 8, Lang::text_floor_effect, Effect_source::room,
                  Dungeon::get_effect_arr(point_no_));

  board.add_ok([this] { check_area_ok(); });
  board.add_cancel(leave());
}

// The room is stored before `close()`, because the build menu reads it to pick its next mode when
// the card closes.
void Area_detail_click::check_area_ok() {
  Build_click::build_room_no = point_no_;
  Sud::play(Sud::cancel_sound);
  if (point_no_ == Room_kind::monster_room) boxes().Msg_many.stage_start(Tutorial::monster_room_chosen);
  close();
}

}  // namespace tarnwick
