#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menu/menu_click.hpp"
#include "simulation/simulation.hpp"
#include "view/play_screen.hpp"
#include "widgets/boxes.hpp"

namespace tarnwick {

// The game screen: it runs the simulation, and joins the play screen, the panels and the message boxes.
class Game_run : public Group {
 public:
  // The ways out of a game. Each removes this screen.
  struct Exits {
    Action to_title;
    std::function<void(const Checked_game&)> load;
    Action exit;  // closes the application
  };

  // `active` is false while the application is in the background, which holds the game. The reasons of
  // failed auto-saves that come into `failed_saves`, this game's or the last one's, are told in the tray
  // and taken out.
  Game_run(Exits exits, const bool& active, std::vector<std::string>& failed_saves);

 private:
  void show_board();
  void game_process();
  bool auto_speed_run_yn() const;
  void open_area(Place place);
  Menu_click& open_menu(Group& owner);
  void fit_window();

  Exits exits_;
  const bool& active_;
  std::vector<std::string>& failed_saves_;
  Simulation simulation_;

  // From the bottom up.
  Group* screen_layer_;
  Group* area_layer_;
  Boxes* boxes_;

  Play_screen* screen_ = nullptr;
};

}  // namespace tarnwick
