/*
 * Opens a Notice for each message, whose text is either looked up by a code or given by the
 * caller. Each way calls announce before it opens the layer.
 */
#include "widgets/message.hpp"

#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "widgets/dialogs.hpp"

namespace tarnwick {
namespace {

std::string text_of_hint(int code) {
  // Hints and refusals share this one table, so a number used by both enums must mean the same
  // text. The codes have gaps, such as 25 to 29.
  switch (code) {
    case 1: return Lang::text_hint_need_more_resource;
    case 2: return Lang::text_hint_have_no_eq_now;
    case 3: return Lang::text_hint_no_dig_floor;
    case 4: return Lang::text_hint_need_demand_unmet;
    case 5: return Lang::text_need_soil_floor;
    case 6: return Lang::text_hint_limited_room_num;
    case 7: return Lang::text_hint_dig_hard_stone;
    case 8: return Lang::text_hint_new_room_unlock;
    case 9: return Lang::text_hint_mission_pointed;
    case 10: return Lang::text_hint_creature_synthesis;
    case 11: return Lang::text_hint_set_promotion;
    case 12: return Lang::text_hint_limit_floor;
    case 13: return Lang::text_hint_enter_room;
    case 14: return Lang::text_hint_only_one_exit;
    case 15: return Lang::text_hint_upper_room_block;
    case 16: return Lang::text_hint_lower_room_block;
    case 17: return Lang::text_hint_water_floor;
    case 18: return Lang::text_hint_upper_room_reserve;
    case 19: return Lang::text_hint_only_room;
    case 20: return Lang::text_hint_lack_creature;
    case 21: return Lang::text_hint_unlock_creature;
    case 22: return Lang::text_hint_no_more_creature;
    case 23: return Lang::text_hint_no_build_lower_floor;
    case 24: return Lang::text_hint_no_build_upper_floor;
    case 30: return Lang::text_hint_lower_room_reserve;
    case 39: return Lang::text_hint_room_broken;
    case 40: return Lang::text_hint_need_research_point;
    case 66: return Lang::text_hint_next_throne;
    // An unlisted code still opens a box, with no text in it, so a new hint or refusal needs its
    // own case.
    default: return {};
  }
}

}  // namespace

void Message::show_message(Hint hint) {
  show_code(number_of(hint));
}

void Message::show_message(Refusal refusal) {
  show_code(number_of(refusal));
}

void Message::show_code(int code) {
  announce();
  open_layer<Notice>(text_of_hint(code));
}

void Message_free::show_message(std::string text, Action go) {
  announce();
  // scroll_bar is not named, so it keeps its default of true. An empty `go` gives a single OK
  // button, set against the board.
  open_layer<Notice>(std::move(text), Notice::Look{.button_on_edge = true}, std::move(go));
}

}  // namespace tarnwick
