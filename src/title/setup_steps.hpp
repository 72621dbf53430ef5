#pragma once

#include <string>

#include "shell/lang.hpp"
#include "widgets/panel.hpp"
#include "world/new_game_settings.hpp"

// The three steps of the new-game wizard.
namespace tarnwick {

// Every click changes the settings at once: Cancel goes back a step, but undoes nothing.
class Setup_step : public Panel {
 public:
  explicit Setup_step(New_game_settings& settings);

  bool setting_yn = false;  // it was left by OK

 protected:
  // How far a pair of arrows moves a value.
  struct Range {
    int least;
    int most;

    bool holds(int value) const { return value >= least && value <= most; }
  };

  New_game_settings& settings() { return settings_; }
  // With Cancel and OK under it.
  Board& add_step_board();
  virtual void setting_ok();

 private:
  New_game_settings& settings_;
};

// The size of the floors, and the adventurers' strength and growth.
class Open_setting : public Setup_step {
 public:
  using Setup_step::Setup_step;

 private:
  void show_board() override;
  void add_control(Board& board, Point position, const std::string& name, int& value, Range range);
  void add_named_choice(Board& board, double top, const std::string& name, int& value,
                        const Lang::Texts& names, double width);
};

// The mix of terrains, and the tutorial switch.
class Open_setting_2 : public Setup_step {
 public:
  using Setup_step::Setup_step;

 private:
  void show_board() override;
  void add_control(Board& board, Point arrows, Text_field& text, const std::string& name, int& share,
                   Range range);

  Text_field* stone_share_ = nullptr;  // its text, which every arrow writes again
};

// The goals. Its OK fades the screen out.
class Open_setting_3 : public Setup_step {
 public:
  using Setup_step::Setup_step;

 private:
  void show_board() override;
  void add_goal_row(Board& board, int slot);
  void setting_ok() override;
};

}  // namespace tarnwick
