#pragma once

#include "shell/list.hpp"
#include "widgets/pager.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// The kinds of monster that can be made, nine to a page, with the switch that decides whether a click on
// one opens its card or makes one at once.
class Monster_choice_click : public Panel {
 public:
  Monster_choice_click();

 private:
  void show_board() override;
  void add_cell(Board& board, int on_page, int kind);
  void creature_detail_active(int kind);

  static constexpr int cells_per_page = 9;

  List<int> adj_creature_choice_arr;  // by kind number
  Pager pager_{cells_per_page};
};

}  // namespace tarnwick
