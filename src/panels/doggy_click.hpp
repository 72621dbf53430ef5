#pragma once

#include "catalogue/doggy.hpp"
#include "catalogue/place.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// The five dogs of a kennel, of either kind: which are let out, and how each splits its points.
// Every click counts at once; OK only closes.
class Doggy_click : public Panel {
 public:
  explicit Doggy_click(Place kennel);

 private:
  void show_board() override;
  void add_steps(Group& row, const db_doggy& dog);
  void add_switch(Group& row, const db_doggy& dog);

  Place kennel_;
  Dog_kind kind_;
};

const Picture& dog_picture(Dog_kind kind);

}  // namespace tarnwick
