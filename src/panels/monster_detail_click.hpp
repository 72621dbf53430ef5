#pragma once

#include <variant>

#include "catalogue/place.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

struct db_monster;

// Slot 1 or 2 of the room at `room`.
struct Room_slot {
  Place room;
  int slot = 1;
};

// 1 the last boss, 2 to 5 the four generals.
struct Title_slot {
  int title = 1;
};

// What the roster has been opened to choose a monster for, if anything.
using Roster_target = std::variant<std::monostate, Room_slot, Title_slot>;

// The card of one of the player's monsters: all that it is, and all that can be done to it alone.
// A living monster can be put into the roster's target; a dead one can be brought back at once, for a price.
class Monster_detail_click : public Panel {
 public:
  // `index` counts the roster from 1.
  Monster_detail_click(int index, Roster_target target)
      : Panel(Shade::dark), point_no_(index), target_(target) {}

  bool change_yn = false;  // the monster has been put into the target

 private:
  db_monster& monster() const;

  void show_board() override;
  void add_talents(Board& board, double top);
  void add_action(Board& board);
  void add_revival(Board& board);

  void creature_revive();
  void check_creature_area(const Room_slot& target);
  void check_creature_promotion(const Title_slot& target);
  void del_creature_confirm();
  void monster_rename_active();

  int point_no_;
  Roster_target target_;
};

}  // namespace tarnwick
