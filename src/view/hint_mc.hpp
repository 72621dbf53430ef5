#pragma once

#include <functional>
#include <string>

#include "platform/group.hpp"
#include "shell/list.hpp"
#include "world/events.hpp"

namespace tarnwick {

// One notification.
struct db_hint {
  int no = 0;
  Hint_kind typee = Hint_kind::plain;
  std::string msg;
  int target_no = 0;
  Place place;
};

// The tray of notifications, the newest on top. A click reads one, and a right click dismisses it.
class Hint_mc : public Group {
 public:
  // `look_at` brings the map to an area, for the Go button. No icon rises above `top`, which keeps a low
  // window's tray clear of what stands over it.
  Hint_mc(std::function<void(Place)> look_at, double top);

  void make_new_hint(Hint_kind kind, const std::string& text, int target, Place place);

 private:
  Group& add_icon(int slot);
  void read(int slot);
  void dismiss(int slot);
  void follow_carrier(int item) const;

  std::function<void(Place)> look_at_;
  int capacity_;
  List<db_hint> hint_order_;  // oldest first
  int hint_no_ = 0;
};

}  // namespace tarnwick
