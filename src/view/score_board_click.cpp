/*
 * Lists the game's goals with their values, which a tick counter has refresh recompute and
 * recolour before it calls check_goals.
 */
#include "view/score_board_click.hpp"

#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/parts.hpp"
#include "world/goals.hpp"

namespace tarnwick {

Score_board_click::Score_board_click() {
  add_picture(Other_pic::score_board_pic);
  for (int slot = 1; slot <= goal_slot_count; ++slot) {
    const Goal goal = Main::game_goal_arr[slot];
    if (goal == Goal::none) continue;
    // The row follows the slot, so an empty slot leaves a gap: slot 3 is at 60 either way.
    const double y = (slot - 1) * 30;
    add_picture(Goal_pic::goal_pic_arr[goal], {3, y});
    values_[slot] = &add_text(short_number(goal_value(goal)), Text::textfo20_whi,
                              {44, y, 74, 30, Align::right, Overflow::shrink, true});
  }
  every_tick([this] {
    if (++timer_ == Main::fps_num / 2) refresh();
  });
}

void Score_board_click::refresh() {
  // Without this the equality test in the tick would not be met again.
  timer_ = 0;
  for (int slot = 1; slot <= goal_slot_count; ++slot) {
    if (Text_field* value = values_[slot]) {
      value->set_text(short_number(goal_value(Main::game_goal_arr[slot])));
      value->set_format(goal_reached(slot) ? Text::textfo20_yel : Text::textfo20_whi);
    }
  }
  check_goals();
}

}  // namespace tarnwick
