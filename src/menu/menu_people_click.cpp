/*
 * Shows two settings, the cap on adventurers and the tutorial switch, and writes both straight to
 * `Main`. They refresh in different ways: the switch swaps its own picture, while a new cap
 * redraws the board, since its number is plain text set when the row is built.
 */
#include "menu/menu_people_click.hpp"

#include <fmt/core.h>

#include "menu/page_parts.hpp"
#include "platform/random.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "world/adv.hpp"

namespace tarnwick {
namespace {

constexpr int limit_step = 10;  // and the lowest cap
constexpr double controls_x = 48;

// Gives where the setting's controls go.
Point add_setting(Board& board, double y, const std::string& name) {
  // The text may wrap, so the controls are placed from its measured bottom and not from `y`: a
  // longer translation pushes them down.
  const Text_field& text = board.add_text(
      "● " + name, Text::textfo20_bla,
      {.x = page_margin, .y = y, .width = board.face().width - 2 * page_margin, .overflow = Overflow::wrap});
  return {controls_x, text.bounds().bottom() + 14};
}

const Picture& switch_picture() {
  return Main::newbie_hint_yn ? Other_pic::btn_newbie_pic : Other_pic::btn_no_newbie_pic;
}

}  // namespace

void Menu_people_click::show_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  add_limit_row(board);

  Bitmap& tutorials = board.add_picture(switch_picture(), add_setting(board, 185, Lang::text_change_newbie));
  tutorials.on_click(with_sound(Sud::system_sound, [&tutorials] {
    Main::newbie_hint_yn = !Main::newbie_hint_yn;
    // The flag must be flipped first, as `switch_picture` reads it.
    tutorials.set_picture(switch_picture());
  }));
  board.add_ok(leave());
}

void Menu_people_click::add_limit_row(Board& board) {
  Group& row = board.add_group(add_setting(board, 35, Lang::text_adj_limit_adv));
  const double height = row.add_button(Other_pic::btn_arrow_left_pic, {},
                                       [this] {
                                         // A cap of 20 may still drop to 10, but from anything
                                         // lower a step down does nothing, not even play the
                                         // sound.
                                         if (Main::limit_adv >= 2 * limit_step) change_limit_adv(-limit_step);
                                       })
                            .height();
  // Picked afresh at each drawing, so the portrait may change whenever the cap does.
  const int profession = random_pick(Adv::adv_base_arr.count());
  row.add_picture(Adventurer_pic::adventurer_pic_arr.at(profession)[Direction::down][1])
      .centre_on({95, height / 2});
  row.add_text(fmt::format("x {}", Main::limit_adv), Text::textfo20_bla,
               {118, 0, 78, height, Align::left, Overflow::shrink, true});
  row.add_button(Other_pic::btn_arrow_right_pic, {200, 0}, [this] { change_limit_adv(limit_step); });
}

// The sound is played here and not through `with_sound`, so that it is heard only when the cap is
// really changed.
void Menu_people_click::change_limit_adv(int change) {
  Sud::play(Sud::system_sound);
  add_to(Main::limit_adv, change);
  redraw();
}

}  // namespace tarnwick
