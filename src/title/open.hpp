#pragma once

#include <functional>

#include "menu/data.hpp"
#include "widgets/panel.hpp"
#include "world/new_game_settings.hpp"

namespace tarnwick {

// The title screen, which leads through the wizard to a new game, or through the load list to a saved one.
class Open : public Panel {
 public:
  // The ways into a game. Each is taken once the screen has faded to black, and removes the title.
  struct Exits {
    Action new_game;
    std::function<void(const Checked_game&)> load;
  };

  // The wizard works on `settings` itself, so that its choices outlast the title.
  Open(New_game_settings& settings, Exits exits);

  void stage_start() override;

 private:
  void show_board() override;
  void add_language_button();
  void setup_lang();

  void open_step_1();
  void open_step_2();
  void open_step_3();
  template <class Step>
  void open_step(Action back, Action on);
  void open_load_list();

  New_game_settings& settings_;
  Exits exits_;
  bool choosing_language_ = false;
};

}  // namespace tarnwick
