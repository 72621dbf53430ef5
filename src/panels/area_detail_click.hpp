#pragma once

#include "shell/room_kind.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// The card of a room in the build menu. Opening it takes the "new" mark off the room.
class Area_detail_click : public Panel {
 public:
  explicit Area_detail_click(Room_kind kind);

  // What OK does: makes this the room to place, and closes.
  void check_area_ok();

 private:
  void show_board() override;

  Room_kind point_no_;
};

}  // namespace tarnwick
