#pragma once

#include "catalogue/facility.hpp"
#include "catalogue/place.hpp"
#include "panels/room_parts.hpp"
#include "shell/room_kind.hpp"
#include "shell/slots.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// What the player sees on clicking an area of the map: the room's name and place, and a row for each thing
// that the room does, from which its monsters, traps, dogs, item and ways out are set.
//
// Rows lie in four slots under the heading: the room's own rows in the first two, its item in the third and
// its ways out in the fourth. Every change is drawn at once, from the game as it then is.
class Area_click : public Panel {
 public:
  explicit Area_click(Place place);

  // Draws the panel, and starts the tutorials that an area of its kind is due.
  void stage_start() override;

 private:
  void show_board() override;

  // The rows, in area_click_rows.cpp. `slot` is the row's place on the board, counted from 1.
  void add_heading(Board& board) const;
  void add_monster_row(Board& board, int slot);
  void add_trap_row(Board& board, int slot, Facility_kind kind);
  void rewrite_trap_row(int slot, Facility_kind kind);
  void add_dog_row(Board& board, int slot);
  void add_cost_row(Board& board, int slot, Facility_kind kind) const;
  void add_item_row(Board& board);
  void add_passage_row(Board& board);

  // What the rows' controls do.
  void setup_creature(int slot);
  void clear_creature(int slot);
  void step_trap(int slot, Facility_kind kind, int step);
  void setup_block_dir(Direction side);
  void setup_doggy();
  void setup_eq();
  void clear_equip();

  // An action that runs only while the area still holds the room that was drawn. Otherwise the panel is
  // drawn again, to show what is there now.
  Action guarded(Action action);

  Place place_;
  Room_kind drawn_kind_ = Room_kind::none;
  Point corner_;  // of the board, which the tutorials point into

  // The texts of each trap row, by its slot, which its arrows rewrite.
  struct Trap_texts {
    Text_field* lv = nullptr;
    Cost_texts costs{};
  };
  Slots<Trap_texts, 2> trap_texts_;
};

}  // namespace tarnwick
