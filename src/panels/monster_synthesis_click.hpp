#pragma once

#include "widgets/pager.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

struct db_monster;

// Joins two monsters of level 30 or more whose kinds are partners into one of a mightier kind. The first
// pick offers its partners, and the second asks before the two are used up. It stays open for more.
class Monster_synthesis_click : public Panel {
 public:
  Monster_synthesis_click() : Panel(Shade::dark) {}

 private:
  void show_board() override;
  void add_rows(Group& board);
  bool can_be_chosen(const db_monster& monster) const;

  void synthesis_check(int index);
  void synthesis_confirm();
  void leave_active();

  static constexpr int rows_per_page = 10;

  Pager pager_{rows_per_page};  // the choices hold from page to page
  int choosed_no_1_ = 0;        // roster indices of the two partners, or 0
  int choosed_no_2_ = 0;
};

}  // namespace tarnwick
