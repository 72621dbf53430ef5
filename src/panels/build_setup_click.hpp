#pragma once

#include "widgets/pager.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

enum class Dog_kind;
enum class Room_default;

// Sets what new trap rooms and kennels start with. Every click counts at once; OK only closes.
class Build_setup_click : public Panel {
 public:
  Build_setup_click() : Panel(Shade::light) {}

 private:
  void show_board() override;
  void add_stepper(Group& row, Room_default which, std::string label);
  void add_dog_split(Group& row, Room_default which, Dog_kind kind);

  static constexpr int rows_per_page = 3;
  Pager pager_{rows_per_page};
};

}  // namespace tarnwick
