#pragma once

#include <deque>

#include "widgets/message_box.hpp"

namespace tarnwick {

// Each is named for what starts it.
enum class Tutorial {
  none,
  game_started,
  build_menu_opened,
  monster_room_chosen,
  order_placed,
  build_menu_closed,
  throne_opened,
  roster_opened,
  kind_grid_opened,
  kind_card_opened,
  roster_opened_to_place,
  monster_card_opened,
  map_after_monster,
  throne_opened_again,
  item_list_opened_to_place,
  item_card_opened,
  area_closed_after_item,
  trap_opened,
  area_closed_after_trap,
  kennel_opened,
  kennel_panel_opened,
  map_after_kennel,
  ranking_opened,
};

// The devil king's tutorials, in a band along the bottom of the screen. The game runs on beneath.
class Message_many : public Message_box {
 public:
  using Message_box::Message_box;

  // Call this whenever the thing happens. The tutorial starts only if tutorials are on, it has not been
  // shown in this game, and the one that it follows has; while another is shown, it waits its turn.
  // `board` is the position of the board that its arrows point into, if they do.
  void stage_start(Tutorial tutorial, Point board = {});

 private:
  struct Request {
    Tutorial tutorial;
    Point board;
  };

  void show_next();

  std::deque<Request> waiting_;
};

}  // namespace tarnwick
