#pragma once

#include <optional>

#include "catalogue/place.hpp"
#include "widgets/pager.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// The list of all items: what the player knows of each, and where it lies.
class Equip_click : public Panel {
 public:
  // With a `target`, an item's card offers to place it there, and the list closes once one has been.
  explicit Equip_click(std::optional<Place> target = {}) : Panel(Shade::dark), target_(target) {}

 private:
  void show_board() override;
  void equip_detail_active(int eq);

  static constexpr int rows_per_page = 10;

  std::optional<Place> target_;
  Pager pager_{rows_per_page};
};

}  // namespace tarnwick
