/*
 * Shows two columns of the same make, one for each volume, with an arrow on either side of the
 * number. A column holds a reference to its volume in `Sud`, so an arrow changes the setting
 * itself, lets the player hear it through the column's own try-out function, and redraws the board
 * to show the new number.
 */
#include "menu/menu_music_click.hpp"

#include <fmt/core.h>

#include "menu/page_parts.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {
namespace {

constexpr Rect column_area{0, 0, 210, 150};
constexpr double columns_top = 80;
constexpr double arrow_scale = 0.6;

// The volume is applied before the theme is played, so that the theme is heard at the new level.
void try_out_music() {
  Sud::apply_music_volume();
  Sud::play_theme(Sud::now_bg);
}

void try_out_sound() {
  Sud::apply_sound_volume();
  Sud::stop_interface_sound();
  Sud::play(Sud::manyhappen_sound);
}

}  // namespace

void Menu_music_click::show_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  const Rect& face = board.face();
  board.add_heading(Lang::text_adj_volume, Text::textfo20_bla);
  add_column(board, page_margin, "MUSIC", Sud::vocontrol_music, try_out_music);
  add_column(board, face.width - page_margin - column_area.width, "SOUND", Sud::vocontrol_sound,
             try_out_sound);
  add_credit(board, face.height - page_margin,
             fmt::format("Music Resource: {} {}", Links::music.credited, Links::music.shown_address()),
             Links::music)
      .set_name("m_resource");
  board.add_ok(leave());
}

void Menu_music_click::add_column(Board& board, double x, const std::string& label, int& volume,
                                  const Action& try_out) {
  constexpr Rect label_area{0, 20, column_area.width, 40};
  constexpr Rect step_area{0, 80, column_area.width, 40};
  constexpr double arrow_reach = 60;  // from the number's middle to an arrow's

  Group& column = board.add_group({x, columns_top});
  add_inlay(column, column_area);
  column.add_text(label, Text::textfo24_whi, Text_box::centred_in(label_area));
  column.add_text(std::to_string(volume), Text::textfo24_whi, Text_box::centred_in(step_area));
  for (const int change : {-1, 1}) {
    // The volume is captured by reference because the click must change the setting, but `change`
    // and `try_out` by copy, since both are gone by the time of the click.
    const Action adjust = [this, &volume, change, try_out] {
      // At either end the number stays put: a step down from 0 gives -1, which is clamped back to
      // 0. The try-out still plays.
      volume = std::clamp(volume + change, 0, Sud::max_volume);
      try_out();
      redraw();
    };
    Group& arrow = column.add_button(change < 0 ? Other_pic::arrow_left_pic : Other_pic::arrow_right_pic, {},
                                     adjust, arrow_scale);
    // The column's middle is at 105, so the arrows are centred at 45 and 165. They are centred
    // after they are made because their size comes from the scaled picture.
    arrow.centre_on(step_area.centre() + Point{change * arrow_reach, 0});
    arrow.set_name(label + (change < 0 ? "_down" : "_up"));
  }
}

}  // namespace tarnwick
