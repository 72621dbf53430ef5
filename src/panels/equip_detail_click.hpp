#pragma once

#include <optional>

#include "catalogue/place.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// The card of an item: what it does for an adventurer who carries it, and for the room that it lies in.
class Equip_detail_click : public Panel {
 public:
  // Only with a `target` is there an OK button, which places the item there.
  Equip_detail_click(int eq, std::optional<Place> target)
      : Panel(Shade::dark), point_no_(eq), target_(target) {}

  bool change_yn = false;  // the item has been placed

 private:
  void show_board() override;
  void check_equip(Place target);

  int point_no_;
  std::optional<Place> target_;
};

}  // namespace tarnwick
