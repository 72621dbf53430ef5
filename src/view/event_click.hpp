#pragma once

#include "widgets/panel.hpp"

namespace tarnwick {

// The banner of a game's two great turns. It pauses the game, sounds the gong and stays for three seconds.
class Event_click : public Panel {
 public:
  enum class Mode { goals_completed = 1, core_broken };

  explicit Event_click(Mode mode) : Panel(Shade::dark), mode_(mode) {}

  void stage_start() override;

 private:
  void show_board() override;
  void finish();

  Mode mode_;
};

}  // namespace tarnwick
