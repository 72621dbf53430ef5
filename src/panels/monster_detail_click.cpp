/*
 * Shows one monster and offers what can be done with it: rename, delete, and, by its state and the
 * target, revive, place or promote. The monster is held by its number in Monster::monster_arr and
 * looked up when it is needed, by the drawing and by the callbacks of buttons and boxes alike.
 * Placing and promoting set change_yn and close the card, and the opener reads it then; reviving
 * only redraws, and deleting closes with change_yn left false.
 */
#include "panels/monster_detail_click.hpp"

#include <fmt/format.h>

#include "panels/monster_parts.hpp"
#include "panels/room_parts.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/parts.hpp"
#include "world/roster.hpp"
#include "world/titles.hpp"

namespace tarnwick {
namespace {

constexpr double title_left = 110;  // right of the portrait

// Null when there is no title to show, and the card then leaves the line out.
const std::string* title_text(int boss) {
  if (boss == last_boss_title) return &Lang::text_last_boss;
  return boss > last_boss_title ? &Lang::text_four_general : nullptr;
}

}  // namespace

// Fetched anew at each call. After delete_monster the number may no longer stand for this monster,
// so nothing should call this then.
db_monster& Monster_detail_click::monster() const {
  return Monster::monster_arr[point_no_];
}

void Monster_detail_click::show_board() {
  const db_monster& shown = monster();
  Board& board = add_board(Other_pic::big_board_pic);
  const double right_margin = board.face().width - card_margin;

  add_portrait(board, {card_margin, 16}, shown.pic);
  add_card_title(board, {title_left, 18}, shown.star, shown.namee, Overflow::cut);

  board.add_text(fmt::format("Lv: {}   Exp: {}", shown.lv, shown.expp), Text::textfo20_bla,
                 {.x = title_left, .y = 56, .width = 210, .overflow = Overflow::shrink});
  add_icon_line(board, {330, 52}, Other_pic::food_pic, 1, "x " + std::to_string(shown.star),
                Text::textfo20_bla, right_margin - 330);
  if (const std::string* title = title_text(shown.boss)) {
    board.add_text(
        *title, Text::textfo20_ori,
        {.x = title_left, .y = 84, .width = right_margin - title_left, .overflow = Overflow::shrink});
  }

  add_abilities(board, 126, fmt::format("{}/{}", shown.hp, Monster::full_hp(shown)), shown.atk, shown.def);
  add_talents(board, 210);

  // The bin stands above the board: on a low screen the board comes down so that the bin clears the tool
  // bar, as far as there is room.
  const Picture& bin = Other_pic::btn_del_creature_pic;
  // Done before the tutorial at the end takes board.position(). The bin is placed relative to the
  // board, at a negative y, and so moves along with it.
  board.lower_to(Other_pic::tool_bar_pic.height() + bin.height());
  board.add_button(bin, {board.face().width - bin.width(), -bin.height()}, [this] { del_creature_confirm(); })
      .set_name("delete");
  board.add_cancel(leave());
  board.add_button(Other_pic::btn_rename_pic, board.strip_place(185),
                   with_sound(Sud::ok_sound, [this] { monster_rename_active(); }));
  add_action(board);
  boxes().Msg_many.stage_start(Tutorial::monster_card_opened, board.position());
}

// Each talent shows once the monster's level has woken it.
void Monster_detail_click::add_talents(Board& board, double top) {
  const db_monster& shown = monster();
  board.add_text("<" + Lang::text_monster_talent + ">", Text::textfo20_bla,
                 {.x = card_margin,
                  .y = top,
                  .width = board.face().width - 2 * card_margin,
                  .overflow = Overflow::shrink});
  for (int slot = 1; slot <= shown.talent_arr.count(); ++slot) {
    // Slots count from 1, so slot n wakes at n times levels_per_slot: if that were 10, a monster
    // of level 25 would show slots 1 and 2.
    if (shown.lv < Func_talent::levels_per_slot * slot) continue;
    const int talent = shown.talent_arr[slot];
    board
        .add_button(Monster_talent_pic::monster_talent_pic_arr[talent],
                    {card_margin + (slot - 1) * 60, top + 30},
                    [talent] { boxes().Msg_effect.show_message(Monster::monster_talent_arr[talent]); })
        .set_name(fmt::format("talent_{:03}", talent));
  }
}

// A dead monster gets the revive button whatever the target is, so it can't be placed or promoted
// from here. Reviving redraws the card, and with a target OK then takes that button's place. A
// living monster without a target gets neither.
void Monster_detail_click::add_action(Board& board) {
  if (!monster().alive()) return add_revival(board);
  if (const auto* room = std::get_if<Room_slot>(&target_)) {
    board.add_ok([this, target = *room] { check_creature_area(target); });
  } else if (const auto* title = std::get_if<Title_slot>(&target_)) {
    board.add_ok([this, target = *title] { check_creature_promotion(target); });
  }
}

// The prices stand on an inlay in the card's lower right corner, above the revive button, so that they read
// as its price and keep their white and red on the pale board.
void Monster_detail_click::add_revival(Board& board) {
  board.add_button(Other_pic::btn_creature_revive_pic, board.ok_place(), [this] { creature_revive(); });
  constexpr double line_height = 34;
  constexpr double padding = 6;  // inside the inlay
  constexpr double line_width = 136;
  constexpr double bottom_margin = 14;  // the talents leave no room for the full card margin
  // This comes to 136 + 12 = 148 wide and 3 * 34 + 12 = 114 high. The group is then set back from
  // the board's lower right corner by this size and the margins.
  constexpr Rect inlay{0, 0, line_width + 2 * padding, 3 * line_height + 2 * padding};
  const Cost cost = instant_revival_cost(monster());
  const Rect face = board.face();
  Group& prices = board.add_group(
      {face.right() - card_margin - inlay.width, face.bottom() - bottom_margin - inlay.height});
  add_inlay(prices, inlay);
  const auto add_price = [&](int line, const Picture& icon, Resource resource, int amount) {
    // The colour only informs: the button can be clicked either way, and revive_monster decides.
    const Text_format format =
        Main::get_r_value(resource) >= amount ? Text::textfo20_whi : Text::textfo20_red;
    add_icon_line(prices, {padding, padding + line * line_height}, icon, 0.75, "x " + std::to_string(amount),
                  format, line_width);
  };
  add_price(0, Other_pic::bone_pic, Resource::bone, cost.bone);
  add_price(1, Other_pic::soul_pic, Resource::soul, cost.soul);
  add_price(2, Other_pic::resentment_pic, Resource::resentment, cost.resentment);
}

void Monster_detail_click::creature_revive() {
  // The cost is worked out again at the click, not carried over from the drawing.
  if (!revive_monster(monster(), instant_revival_cost(monster()))) {
    return boxes().Msg.show_message(Hint::need_more_resource);
  }
  Sud::play(Sud::manyhappen_sound);
  redraw();
}

void Monster_detail_click::check_creature_area(const Room_slot& target) {
  Sud::play(Sud::system_sound);
  place_monster(monster(), target.room, target.slot);
  // Set before close(), because the roster's on_close reads it and closes in turn.
  change_yn = true;
  close();
}

void Monster_detail_click::check_creature_promotion(const Title_slot& target) {
  Sud::play(Sud::system_sound);
  grant_title(monster(), target.title);
  change_yn = true;
  close();
}

void Monster_detail_click::del_creature_confirm() {
  auto& box = open<Confirm_click>(Lang::text_del_creature_confirm, Sud::system_sound, Shade::dark);
  // Closing the box is not yet a yes, so `confirmed` has to be looked at before anything is
  // deleted.
  box.on_close([this, &box] {
    if (!box.confirmed) return;
    delete_monster(point_no_);
    close();
  });
}

void Monster_detail_click::monster_rename_active() {
  // The name goes to the monster that monster() finds when the box hands it over, not to one
  // captured now.
  open_instead<Rename_box>(
      Lang::text_rename, [this](const std::string& name) { monster().namee = name; }, Shade::dark);
}

}  // namespace tarnwick
