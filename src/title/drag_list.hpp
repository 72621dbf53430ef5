#pragma once

#include "platform/group.hpp"

namespace tarnwick {

// A list of bars in a framed window, which scrolls by being dragged. A press that does not move it is a
// click.
class Drag_list : public Group {
 public:
  static constexpr double entry_width = 260;

  explicit Drag_list(Point position);

  // A blank bar under the others.
  Group& add_entry(std::string name, Action chosen);

 private:
  double lowest() const;
  void start_drag();
  void show_arrows();

  Bitmap* up_arrow_;
  Bitmap* down_arrow_;
  Group* entries_ = nullptr;
  bool drag_active_yn_ = false;  // the last press moved the list
};

}  // namespace tarnwick
