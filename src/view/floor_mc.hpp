#pragma once

#include <functional>
#include <map>

#include "platform/group.hpp"
#include "shell/slots.hpp"

namespace tarnwick {

// The column of floor tabs, each with a dot for every adventurer on that floor, up to ten.
class Floor_mc : public Group {
 public:
  // `height` is the room that it has down to the screen's bottom edge.
  Floor_mc(std::function<void(int floor)> floor_chosen, double height);

  void show_board();
  void refresh_dots(int floor);
  // From the next drawing on, the floor's tab is on the page.
  void scroll_to(int floor);

 private:
  void add_tab(int floor, Point position);
  void scroll_by(int floors);

  std::function<void(int)> floor_chosen_;
  int app_floor_;                                              // tab slots on a page
  int unshow_floor_;                                           // floors above the first tab
  std::map<int, Slots<Bitmap*, 10>> floor_people_num_mc_arr_;  // by floor, for the tabs on the page
};

}  // namespace tarnwick
