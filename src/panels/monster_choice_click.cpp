/*
 * Lays out the makeable kinds as a paged grid and passes a clicked kind to its card.
 * Main::monster_detail_on_yn, which the switch in the corner flips, is shared with that card: with
 * it off, the grid presses the card's OK on the player's behalf. The list of kinds is taken at
 * construction, so paging and redrawing work on the same kinds in the same order.
 */
#include "panels/monster_choice_click.hpp"

#include <fmt/format.h>

#include <cstdlib>

#include "panels/monster_choice_detail_click.hpp"
#include "panels/monster_parts.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "world/roster.hpp"

namespace tarnwick {
namespace {

constexpr int columns = 3;
constexpr Point first_cell{60, 60};
constexpr Point cell_spacing{140, 90};

}  // namespace

// Nothing can unlock a kind while the grid is open, so the kinds are looked up once.
Monster_choice_click::Monster_choice_click()
    : Panel(Shade::dark), adj_creature_choice_arr(makeable_kinds()) {}

void Monster_choice_click::show_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  const Picture& quick =
      Main::monster_detail_on_yn ? Other_pic::btn_readme_pic : Other_pic::btn_no_readme_pic;
  // Text and switch share the top of the board: with a board 500 wide and a picture 100 wide the
  // switch starts at 390, and the text runs from 10 to 380 before it wraps.
  const double switch_left = board.face().width - quick.width() - 10;
  board.add_text(Lang::text_choose_to_make_creature, Text::textfo20_bla,
                 {.x = 10, .y = 10, .width = switch_left - 20, .overflow = Overflow::wrap});
  board
      .add_button(quick, {switch_left, 8},
                  with_sound(Sud::system_sound,
                             [this] {
                               Main::monster_detail_on_yn = !Main::monster_detail_on_yn;
                               redraw();
                             }))
      .set_name("quick_make");

  const int kind_count = adj_creature_choice_arr.count();
  pager_.for_each(kind_count,
                  [&](int index, int on_page) { add_cell(board, on_page, adj_creature_choice_arr[index]); });

  board.add_cancel(leave());
  pager_.add_arrows(board, board.strip_place(160), board.strip_place(260), kind_count, Sud::system_sound,
                    [this] { redraw(); });
  boxes().Msg_many.stage_start(Tutorial::kind_grid_opened);
}

void Monster_choice_click::add_cell(Board& board, int on_page, int kind) {
  const auto [line, column] = std::div(on_page, columns);
  const Point position{first_cell.x + column * cell_spacing.x, first_cell.y + line * cell_spacing.y};
  Group& cell = board.add_group(position, fmt::format("creature_{:03}", kind));
  add_portrait(cell, {}, Monster::monster_base_arr[kind].pic);
  if (Monster::monster_base_stat_arr[kind].first_time) cell.add_picture(Other_pic::new_pic, {50, -8});
  cell.on_click(with_sound(Sud::ok_sound, [this, kind] { creature_detail_active(kind); }));
}

// Without the card, the card still opens, and at once makes a monster and closes, unless it can't.
void Monster_choice_click::creature_detail_active(int kind) {
  auto& card = open_instead<Monster_choice_detail_click>(kind);
  // Runs the same code as the card's OK button, so a refusal is handled in one place.
  if (!Main::monster_detail_on_yn) card.check_creature_detail_ok();
}

}  // namespace tarnwick
