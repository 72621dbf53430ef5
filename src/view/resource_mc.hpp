#pragma once

#include "platform/group.hpp"
#include "shell/slots.hpp"

namespace tarnwick {

// The box of bone, soul, resentment and research points. It also holds every resource to its cap.
class Resource_mc : public Group {
 public:
  Resource_mc();

 private:
  void refresh();

  Slots<Text_field*, 4> amounts_;  // by Resource; food is not shown
  int timer_ = 0;
};

}  // namespace tarnwick
