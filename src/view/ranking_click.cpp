/*
 * Draws the record board in two parts: the goals set for this game with the values to reach, and
 * below them the current value of each goal type, a page at a time. Both parts use add_record, so
 * their lines share one grid. The page arrows redraw the board, which reads the values anew.
 */
#include "view/ranking_click.hpp"

#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/goal_line.hpp"
#include "world/dungeon.hpp"
#include "world/goals.hpp"

namespace tarnwick {
namespace {

constexpr Colour rule_colour = 0x333333;
constexpr double margin = 15;
// Each part's heading stands 34 above its top, and the rule 44 above the lower one.
constexpr double goals_top = 76;
constexpr double scores_top = 226;

// Records stand in two columns under `top`; `place` counts them from 0, along each row.
void add_record(Board& board, double top, int place, Goal goal, int value) {
  // Place 3 gives row 1 and column 1, the right half of the second line.
  const auto [row, column] = std::div(place, 2);
  add_goal_line(board, {margin + column * (goal_line.width + 10), top + row * (goal_line.height + 10)}, goal,
                value);
}

}  // namespace

void Ranking_click::show_board() {
  Board& board = add_board(Other_pic::big_board_2_pic);
  const double width = board.face().width - 2 * margin;
  board.add_text(Dungeon::dungeon_name, Text::textfo20_whi,
                 {.x = margin, .y = 10, .width = width, .align = Align::centre});

  board.add_text(Lang::text_game_goal, Text::textfo20_yel, {.x = margin, .y = goals_top - 34});
  for (int slot = 1; slot <= goal_slot_count; ++slot) {
    const Goal goal = Main::game_goal_arr[slot];
    // An empty slot leaves its place blank, so a goal keeps its position whatever the others hold.
    // Slots count from 1 and places from 0.
    if (goal != Goal::none) add_record(board, goals_top, slot - 1, goal, Main::game_goal_num_arr[slot]);
  }

  board.add_rect({margin, scores_top - 44, width, 2}, rule_colour);
  board.add_text(Lang::text_current_score, Text::textfo20_yel, {.x = margin, .y = scores_top - 34});
  pager_.for_each(Main::game_goal_num, [&](int type, int place) {
    // The pager's number becomes a Goal directly, so the numbers of the goal types must run
    // without gaps up to game_goal_num.
    add_record(board, scores_top, place, Goal{type}, goal_value(Goal{type}));
  });

  board.add_cancel(leave());
  pager_.add_arrows(board, board.strip_place(270), board.strip_place(370), Main::game_goal_num, Sud::ok_sound,
                    [this] { redraw(); });
  board.add_button(Other_pic::btn_rename_pic, board.ok_place(),
                   with_sound(Sud::ok_sound, [this] { rename(); }));
  boxes().Msg_many.stage_start(Tutorial::ranking_opened);
}

void Ranking_click::rename() {
  // The new name goes straight into Dungeon::dungeon_name, which show_board reads whenever it
  // draws.
  open_instead<Rename_box>(Lang::text_dungeon_rename,
                           [](const std::string& name) { Dungeon::dungeon_name = name; });
}

}  // namespace tarnwick
