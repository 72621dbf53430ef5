#pragma once

#include "shell/slots.hpp"
#include "widgets/panel.hpp"
#include "world/new_game_settings.hpp"

namespace tarnwick {

// Picks the goal of one slot from two lists, a type and an amount. Only its OK changes the settings.
class Open_setting_3_goal : public Panel {
 public:
  static constexpr Slots<int, 19> amount_arr{{5, 10, 50, 100, 500, 1000, 2000, 5000, 10'000, 50'000, 100'000,
                                              500'000, 1'000'000, 5'000'000, 10'000'000, 50'000'000,
                                              100'000'000, 500'000'000, 999'000'000}};

  Open_setting_3_goal(New_game_settings& settings, int slot);

 private:
  void show_board() override;
  void add_goals(Board& board);
  void add_amounts(Board& board);
  bool held_by_another_slot(Goal goal) const;
  void show_selection();
  void check_ok();

  New_game_settings& settings_;
  int now_setting_order_;  // the slot

  // What is selected so far.
  Goal temp_target_goal_;
  int temp_target_goal_num_;

  // Restyled in place, since a redrawing would scroll the lists back.
  List<Text_field*> goal_labels_;
  List<Text_field*> amount_labels_;
  Group* ok_ = nullptr;
};

}  // namespace tarnwick
