/*
 * Shows the titles as a column of slots, each built from what title_holder says at that moment, so
 * no holder is remembered here. An empty slot shows an emblem; a held one shows its monster and
 * gains a clear button. Clicking a slot passes its title to the roster, which opens instead of
 * this panel, while clearing acts at once and redraws.
 */
#include "panels/promotion_click.hpp"

#include <fmt/format.h>

#include <cmath>

#include "panels/monster_click.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "widgets/parts.hpp"
#include "world/titles.hpp"

namespace tarnwick {
namespace {

constexpr double slots_top = 44;
constexpr double slot_pitch = 62;
constexpr double portrait_scale = 0.65;
constexpr double text_left = 72;  // from the slot's left edge

const Picture& emblem_of(int title) {
  return title == last_boss_title ? Other_pic::last_boss_pic : Other_pic::general_pic;
}

void add_holder(Group& slot, const db_monster& holder, double text_width) {
  // The star takes the first 36 units, so the name starts that much further right and is that much
  // narrower, ending level with the line below.
  const Text_box line{.x = text_left + 36,
                      .y = 1,
                      .width = text_width - 36,
                      .height = 30,
                      .overflow = Overflow::cut,
                      .middle = true};
  add_star(slot, {text_left, 1}, holder.star);
  slot.add_text(holder.namee, Text::textfo20_bla, line);
  slot.add_text(fmt::format("Lv:{}   HP:{}/{}", holder.lv, holder.hp, Monster::full_hp(holder)),
                Text::textfo20_bla,
                {.x = text_left,
                 .y = 29,
                 .width = text_width,
                 .height = 30,
                 .overflow = Overflow::shrink,
                 .middle = true});
}

}  // namespace

void Promotion_click::show_board() {
  Board& board = add_board(Other_pic::big_board_3_pic);
  board.add_heading(Lang::text_promotion_set, Text::textfo20_bla, Align::centre);
  // Titles count from 1: title 3 has its top at 44 + 2 * 62 = 168.
  for (int title = 1; title <= title_count; ++title)
    add_slot(board, title, slots_top + (title - 1) * slot_pitch);
  board.add_cancel(leave());

  int& explained = Main::sp_event_arr[Special_event::promotion_explained];
  if (explained == 0) {
    explained = 1;
    boxes().Msg.show_message(Hint::about_titles);
  }
}

void Promotion_click::add_slot(Board& board, int title, double top) {
  const Picture& frame = Other_pic::setup_pic;
  const Point corner{std::floor((board.face().width - frame.width()) / 2), top};
  Group& slot = board.add_button(frame, corner, [this, title] { creature_active(title); });
  slot.set_name(fmt::format("promotion_{}", title));

  const Picture& block = Other_pic::creature_block_pic;
  // Centres the scaled block in the frame's height: a block 80 high becomes 52, and in a frame 60
  // high the inset is 4. The same inset is the block's left margin and the clear button's right
  // one.
  const double inset = (frame.height() - block.height() * portrait_scale) / 2;
  const Point socket = slot.add_picture(block, {inset, inset}, portrait_scale).bounds().centre();

  const db_monster* holder = title_holder(title);
  // An empty slot ends here, and so gets no clear button.
  if (holder == nullptr) {
    slot.add_picture(emblem_of(title)).centre_on(socket);
    return;
  }
  slot.add_picture(Monster_pic::monster_pic_arr[holder->pic], {}, portrait_scale).centre_on(socket);
  const Picture& clear = Other_pic::btn_clear_pic;
  const double clear_x = frame.width() - clear.width() - inset;
  // Keeps the holder's texts 8 units short of the clear button.
  add_holder(slot, *holder, clear_x - text_left - 8);

  // Beside the slot rather than in it, so that a click on it does not open the roster as well.
  Group& button = board.add_button(clear, corner + Point{clear_x, (frame.height() - clear.height()) / 2},
                                   [this, title] { clear_promotion(title); });
  button.set_name(fmt::format("order_{}", title));
}

void Promotion_click::creature_active(int title) {
  Sud::play(Sud::ok_sound);
  open_instead<Monster_click>(Title_slot{title});
}

void Promotion_click::clear_promotion(int title) {
  Sud::play(Sud::cancel_sound);
  clear_title(title);
  redraw();
}

}  // namespace tarnwick
