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
  // The followed adventurer has taken the stairs. Going up to a floor above the first tab brings the tabs up
  // to it, and going down below the last moves them down by one. Seen from the next drawing on.
  void follow(int from, int to);

 private:
  void add_tab(int floor, Point position);
  void scroll_by(int floors);

  std::function<void(int)> floor_chosen_;
  int app_floor_;                                              // tab slots on a page
  int unshow_floor_;                                           // floors above the first tab
  std::map<int, Slots<Bitmap*, 10>> floor_people_num_mc_arr_;  // by floor, for the tabs on the page
};

}  // namespace tarnwick
