#pragma once

#include "research/research.hpp"
#include "widgets/pager.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// Where research points are spent: a grid of what is on offer in one catalogue, cheapest first, and beside
// it the card of the research chosen, with its price, what it needs and what it brings.
class Research_click : public Panel {
 public:
  Research_click() : Panel(Shade::dark) {}

 private:
  static constexpr int cells_per_page = 15;

  void show_board() override;
  void show_tabs(Group& board);
  void show_grid(Group& board, const List<Research_item>& items);
  void show_research_detail(Group& card);
  void show_room_detail(Group& card);
  void show_monster_detail(Group& card);
  void show_upgrade_detail(Group& card);

  void change_sort(Research_sort sort);
  void research_item_info(int no);
  void research_ok();

  Research_sort research_sort_ = Research_sort::room;
  Pager pager_{cells_per_page};  // keeps its page when the tab changes
  int point_no_ = 0;             // the research on the card, or 0
};

}  // namespace tarnwick
