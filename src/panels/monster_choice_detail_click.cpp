/*
 * Shows the price, upkeep and abilities of one kind and makes monsters of it through make_monster,
 * whose answer decides what follows. A success either closes the card or redraws it and sends up a
 * hint, depending on Main::monster_detail_on_yn. The hints live in a group added once by the
 * constructor, outside the board, so several can be rising over a card that is drawn again.
 */
#include "panels/monster_choice_detail_click.hpp"

#include "panels/monster_parts.hpp"
#include "panels/room_parts.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "world/roster.hpp"

namespace tarnwick {
namespace {

constexpr double title_left = 110;  // right of the portrait

}  // namespace

// Looking at a kind is enough to take its "new" mark away.
Monster_choice_detail_click::Monster_choice_detail_click(int kind)
    : Panel(Shade::dark), point_no_(kind), buy_hints_(&add_group()) {
  Monster::monster_base_stat_arr[kind].first_time = false;
}

void Monster_choice_detail_click::show_board() {
  constexpr double price_spacing = 120;
  const db_monster& kind = Monster::monster_base_arr[point_no_];
  Board& board = add_board(Other_pic::big_board_pic);
  add_portrait(board, {card_margin, 16}, kind.pic);
  add_card_title(board, {title_left, 18}, kind.star, kind.namee, Overflow::shrink);

  // The price on one line, and the food that it eats each day under it.
  const auto add_amount = [&](Point position, const Picture& icon, int amount, bool enough) {
    add_icon_line(board, position, icon, 1, "x " + std::to_string(amount),
                  enough ? Text::textfo24_bla : Text::textfo24_red, price_spacing - 6);
  };
  const auto add_price = [&](int column, const Picture& icon, Resource resource, int amount) {
    // Columns start at 110, 230 and 350, and a label may fill 114 of the 120 between them. A stock
    // equal to the price is enough.
    add_amount({title_left + column * price_spacing, 58}, icon, amount,
               Main::get_r_value(resource) >= amount);
  };
  add_price(0, Other_pic::bone_pic, Resource::bone, kind.bone);
  add_price(1, Other_pic::soul_pic, Resource::soul, kind.soul);
  add_price(2, Other_pic::resentment_pic, Resource::resentment, kind.resentment);
  // The food eaten equals the star count. It is not compared with the stock, so it stays black.
  add_amount({title_left, 104}, Other_pic::food_pic, kind.star, true);

  add_abilities(board, 160, std::to_string(kind.max_hp), kind.atk, kind.def);

  board.add_cancel(leave());
  // The button's position is relative to the board; the hints are placed on the panel, so the
  // board's own position is added.
  ok_corner_ = board.position() + board.add_ok([this] { check_creature_detail_ok(); }).position();
  boxes().Msg_many.stage_start(Tutorial::kind_card_opened);
}

void Monster_choice_detail_click::check_creature_detail_ok() {
  switch (make_monster(point_no_)) {
    case Making::need_more_resource: return boxes().Msg.show_message(Hint::need_more_resource);
    case Making::roster_full: return boxes().Msg.show_message(Hint::roster_full);
    case Making::done: break;
  }
  Sud::play(Sud::manyhappen_sound);
  if (!Main::monster_detail_on_yn) return close();
  // Drawn again so that the prices are coloured by what is left after paying.
  redraw();
  show_buy_hint();
}

// An "OK" that rises from the button for two seconds. Each making sends up one more.
void Monster_choice_detail_click::show_buy_hint() {
  constexpr int rising_ticks = 50;
  Text_field& hint =
      buy_hints_->add_text("OK", Text::textfo20_bla, {.x = ok_corner_.x + 30, .y = ok_corner_.y - 30});
  hint.every_tick([&hint, ticks = 0]() mutable {
    // One up at each tick, 50 in all. The count belongs to this hint's own callback, and removal
    // comes last because `hint` is not to be used after it.
    hint.move_to(hint.position() + Point{0, -1});
    if (++ticks >= rising_ticks) hint.remove();
  });
}

}  // namespace tarnwick
