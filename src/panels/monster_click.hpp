#pragma once

#include <functional>

#include "panels/monster_detail_click.hpp"
#include "widgets/pager.hpp"

namespace tarnwick {

// The player's monsters, nine to a page, under the food in store and what each day adds to it. From here
// monsters are made, combined, and each opened on its card.
//
//   open_instead<Monster_click>(Room_slot{place, 2}).on_close([this] { close(); });
class Monster_click : public Panel {
 public:
  // To look through.
  Monster_click() : Monster_click(Roster_target{}) {}
  // To choose a monster for `target`: its card offers to put it there, and then the roster closes.
  // Monsters are made and combined only while a room slot, or nothing, is the target.
  explicit Monster_click(Roster_target target) : Panel(Shade::dark), target_(target) {}

  // The request to rate the game belongs to the menus, which come later than the panels; the game screen
  // hands it in, to be opened instead of the roster's board. Phones ask as the dungeon's reputation grows.
  static inline std::function<Panel&(Panel& roster)> rate_prompt;

 private:
  void show_board() override;
  void add_food_line(Board& board);
  void add_rows(Board& board);
  void add_buttons(Board& board);
  void blink();
  void raise_tutorials(const Board& board);
  void raise_rate_prompt();

  void creature_detail_active(int index);

  static constexpr int rows_per_page = 9;

  Roster_target target_;
  Pager pager_{rows_per_page};

  // The hungry monsters' badges give way to food, and back, every 1.5 seconds. The first turn after opening
  // keeps the badges, so the food first shows 3 seconds in. Drawing the board shows the badges, and leaves
  // the turns running.
  int refresh_i_ = 0;           // ticks
  bool food_due_ = false;       // at the next turn
  std::vector<Group*> badges_;  // by row of the page: those of hungry monsters
  std::vector<Group*> food_;
};

}  // namespace tarnwick
