#pragma once

#include "menu/data.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// The list of games to load. It checks the slot that is chosen, fades out and closes; the loading itself is
// for its opener. A damaged slot is refused with a message, and the list stays.
class Data_load_click : public Panel {
 public:
  explicit Data_load_click(Shade shade = Shade::dark) : Panel(shade) {}

  Checked_game chosen;  // null after Cancel

 protected:
  void show_board() override;

 private:
  void deal_data(int slot);
};

}  // namespace tarnwick
