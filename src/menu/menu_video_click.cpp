/*
 * Offers the window sizes in a grid, full screen last, with the size in use marked. A pick goes
 * through `change_size`, which sets the new size before `resized_` lays anything out by it.
 */
#include "menu/menu_video_click.hpp"

#include <fmt/core.h>

#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/screen.hpp"
#include "shell/text.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {
namespace {

constexpr int choices_per_column = 6;

std::string label_of(int choice) {
  if (choice == Main::full_screen_size) return Lang::text_full_screen;
  // Choices count from 1, the table from 0; full screen has already returned.
  const Size size = window_sizes.at(choice - 1);
  return fmt::format("{} x {}", size.width, size.height);
}

}  // namespace

void Menu_video_click::show_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  board.add_heading(Lang::text_adj_video, Text::textfo20_bla);
  for (int choice = 1; choice <= Main::full_screen_size; ++choice) {
    // Choice 8 gives 7 / 6 = 1, remainder 1: second column, second row, at 260, 102.
    const auto [column, row] = std::div(choice - 1, choices_per_column);
    add_choice(board, {40.0 + 220 * column, 60.0 + 42 * row}, label_of(choice), choice == Main::screen_size,
               [this, choice] { change_size(choice); })
        .set_name(fmt::format("size{:02}", choice));
  }
  board.add_ok(leave());
}

void Menu_video_click::change_size(int choice) {
  reset_screen(choice);
  Sud::play(Sud::cancel_sound);
  resized_();
}

}  // namespace tarnwick
