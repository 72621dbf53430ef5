#pragma once

#include <string>
#include <vector>

#include "menu/data.hpp"
#include "platform/group.hpp"
#include "world/new_game_settings.hpp"

namespace tarnwick {

// Leads from launch to the title, into a game and back. It needs a host and a stage.
class Application {
 public:
  // Starts loading; the title follows by itself.
  Application();
  // Not before the saves in flight are written.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  bool booted() const { return booted_; }

  // Each takes the place of whatever is on the screen.
  void show_title();
  void start_new_game(const New_game_settings& settings);
  void load_game(const Checked_game& game);

 private:
  void load_language(Language language, Action loaded);
  void load_pictures();
  void tell_story();
  void start_game();
  void change_activation(bool active);
  void ask_to_exit();
  // Closes the application once the saves in flight are done, and those of them that failed are told.
  void exit();
  // Tells the player of the auto-saves that failed, if any, and then does `then`.
  void tell_failed_saves(Action then);

  Group& sp_game_;   // holds each screen in turn
  Group& question_;  // holds the exit question and the notices of the title, above them all
  std::vector<Subscription> listeners_;
  Action after_language_;
  New_game_settings settings_;             // the wizard's last choices
  std::vector<std::string> failed_saves_;  // the reasons of the auto-saves that failed, not yet told
  bool booted_ = false;
  bool active_ = true;
};

}  // namespace tarnwick
