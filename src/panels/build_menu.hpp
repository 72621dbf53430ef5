#pragma once

#include "build/work_orders.hpp"
#include "widgets/pager.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// Lists the rooms that may be built, and sets what a click on the map means: `Build_click::build_type`.
// Its buttons lie over the tool bar's. It has no cover, and the game runs on beneath it.
class Build_menu : public Panel {
 public:
  Build_menu();

  void stage_start() override;

 private:
  void show_board() override;
  void show_tabs();
  void show_tools();
  void show_rooms();

  void enter(Build_type mode);
  void change_room_tab(int tab);
  void switch_area_detail_on_off();
  void setup_area_detail(Room_kind kind);
  void leave_click();

  int app_y_num_;  // rows of the grid
  Pager pager_;
  int room_sort_ = 1;  // the tab shown
};

}  // namespace tarnwick
