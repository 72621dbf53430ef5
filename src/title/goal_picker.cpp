/*
 * Shows a list of goal types beside a list of amounts and keeps the player's choice in two
 * temporary fields. Each click changes one field and calls `show_selection`, which recolours the
 * labels and decides whether OK is visible. The shared settings are written only in `check_ok`, so
 * leaving any other way keeps the slot's earlier goal.
 */
#include "title/goal_picker.hpp"

#include <fmt/format.h>

#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "title/backdrop.hpp"
#include "title/drag_list.hpp"
#include "widgets/goal_line.hpp"

namespace tarnwick {
namespace {

constexpr double lists_top = 45;

// Splits off three digits at a time: 1234567 gives "1,234" from the inner call, then ",567". The
// padding keeps zeros, so 1005 becomes "1,005". Meant for amounts of zero or more.
std::string with_commas(int amount) {
  return amount < 1000 ? std::to_string(amount)
                       : fmt::format("{},{:03}", with_commas(amount / 1000), amount % 1000);
}

}  // namespace

// Selection starts from what the slot already holds, so reopening the panel shows the earlier
// choice.
Open_setting_3_goal::Open_setting_3_goal(New_game_settings& settings, int slot)
    : Panel(Shade::no_cover),
      settings_(settings),
      now_setting_order_(slot),
      temp_target_goal_(settings.setting_game_goal_arr[slot]),
      temp_target_goal_num_(settings.setting_game_goal_num_arr[slot]) {
  add_backdrop(*this);
}

void Open_setting_3_goal::show_board() {
  Board& board = add_board(Other_pic::big_board_2_pic);
  const Rect face = board.face();
  board.add_heading(Lang::text_choose_goal, Text::textfo20_whi, Align::centre);
  board.add_text(Lang::text_drag_up_down_goal, Text::textfo20_whi,
                 Text_box::centred_in({10, face.height - 40, face.width - 20, 32}));
  add_goals(board);
  add_amounts(board);
  board.add_cancel(leave());
  ok_ = &board.add_ok(with_sound(Sud::ok_sound, [this] { check_ok(); }));
  // Must come last: it uses `ok_` and the labels that the two lists have filled in.
  show_selection();
}

void Open_setting_3_goal::add_goals(Board& board) {
  auto& list = board.add<Drag_list>(Point{48, lists_top});
  for (int type = 1; type <= Main::game_goal_num; ++type) {
    const Goal goal{type};
    Group& entry = list.add_entry(fmt::format("goal_{:02}", type), [this, goal] {
      // Tested before the sound, so a click on a taken goal is silent and changes nothing.
      if (held_by_another_slot(goal)) return;
      Sud::play(Sud::system_sound);
      temp_target_goal_ = goal;
      show_selection();
    });
    // Pushed in order of type, starting at 1, so a label's index is its goal's type.
    // `show_selection` relies on this, and likewise on the order of the amounts.
    goal_labels_.push(&add_goal_name(entry, goal));
  }
}

void Open_setting_3_goal::add_amounts(Board& board) {
  auto& list = board.add<Drag_list>(Point{372, lists_top});
  for (int number = 1; number <= amount_arr.count(); ++number) {
    const int amount = amount_arr[number];
    Group& entry =
        list.add_entry(fmt::format("num_{:02}", number), with_sound(Sud::system_sound, [this, amount] {
                         temp_target_goal_num_ = amount;
                         show_selection();
                       }));
    amount_labels_.push(&entry.add_text(
        with_commas(amount), Text::textfo20_whi,
        {10, 0, Drag_list::entry_width - 20, goal_line.height, Align::right, Overflow::shrink, true}));
  }
}

// Looks at the stored settings, not at the current selection. The goal stored for this slot
// therefore remains open to it after another has been clicked. `find` gives 0 when no slot holds
// the goal.
bool Open_setting_3_goal::held_by_another_slot(Goal goal) const {
  const int slot = settings_.setting_game_goal_arr.find([goal](Goal held) { return held == goal; });
  return slot != 0 && slot != now_setting_order_;
}

void Open_setting_3_goal::show_selection() {
  // The selected goal is yellow whatever else holds; of the rest, those taken by other slots are
  // grey.
  for (int type = 1; type <= goal_labels_.count(); ++type) {
    const Text_format plain = held_by_another_slot(Goal{type}) ? Text::textfo20_glay : Text::textfo20_whi;
    goal_labels_[type]->set_format(Goal{type} == temp_target_goal_ ? Text::textfo20_yel : plain);
  }
  for (int number = 1; number <= amount_labels_.count(); ++number) {
    const bool selected = amount_arr[number] == temp_target_goal_num_;
    amount_labels_[number]->set_format(selected ? Text::textfo20_yel : Text::textfo20_whi);
  }
  // This is what keeps `check_ok` from storing half a choice, as it makes no test of its own.
  ok_->set_visible(temp_target_goal_ != Goal::none && temp_target_goal_num_ > 0);
}

void Open_setting_3_goal::check_ok() {
  settings_.setting_game_goal_arr[now_setting_order_] = temp_target_goal_;
  settings_.setting_game_goal_num_arr[now_setting_order_] = temp_target_goal_num_;
  close();
}

}  // namespace tarnwick
