/*
 * Keeps a short list of notifications and draws an icon for each, stacked upwards from the bottom
 * of the screen. The list is the source and the icons are rebuilt from it after a removal, because
 * their click handlers remember a slot and not a hint. Reading a hint shows its message, with a Go
 * action for some kinds, and then removes it.
 */
#include "view/hint_mc.hpp"

#include <fmt/core.h>

#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "widgets/boxes.hpp"
#include "widgets/parts.hpp"
#include "world/adv.hpp"

namespace tarnwick {
namespace {

constexpr int highest_no = 99'999;
constexpr double lowest_icon = 80;  // the bottom of the first icon's slot, from the screen's bottom edge
constexpr double icon_step = 45;

Point place_of_icon(int slot) {
  // Slot 1 has its top 125 above the screen's bottom edge, and each further slot is 45 higher.
  return {0, Main::s_height - lowest_icon - icon_step * slot};
}

// The kind decides what target_no means: a room kind, an index of equipment pictures or one of
// adventurer pictures. A wrong pairing picks a wrong picture or goes out of range.
void draw_icon(Group& icon, const db_hint& hint) {
  if (hint.typee == Hint_kind::room_destroyed || hint.typee == Hint_kind::room_collapsed) {
    add_room_picture(icon, {}, Room_kind{hint.target_no}, 0.5);
  } else {
    icon.add_picture(Other_pic::shop_item_block_pic, {}, 0.8);
  }

  switch (hint.typee) {
    case Hint_kind::plain:
    case Hint_kind::invasion: icon.add_picture(Other_pic::hint_msg_pic); break;
    case Hint_kind::lack_of_food: icon.add_picture(Other_pic::hint_food_pic); break;
    case Hint_kind::item_dropped: icon.add_picture(Equipment_pic::eq_pic_arr[hint.target_no], {4, 4}); break;
    case Hint_kind::item_stolen:
      icon.add_picture(Equipment_pic::eq_pic_arr[hint.target_no], {4, 4});
      [[fallthrough]];
    case Hint_kind::room_destroyed: icon.add_picture(Other_pic::hint_notice_pic); break;
    case Hint_kind::room_collapsed: icon.add_picture(Other_pic::hint_notice_2_pic); break;
    case Hint_kind::new_profession:
      icon.add_picture(Adventurer_pic::adventurer_pic_arr.at(hint.target_no)[Direction::left][1], {6, 0},
                       0.8);
      break;
  }
}

// It grows from half its size to half as much again, and then settles.
void pop_up(Group& icon) {
  constexpr int pop_ticks = 20;
  icon.set_scale(0.5);
  icon.every_tick([&icon, ticks = 0]() mutable {
    // Tick 1 gives 0.55 and tick 19 gives 1.45; tick 20 sets 1, and later ticks do nothing.
    if (ticks < pop_ticks) icon.set_scale(++ticks < pop_ticks ? 0.5 + 0.05 * ticks : 1);
  });
}

}  // namespace

Hint_mc::Hint_mc(std::function<void(Place)> look_at, double top)
    : look_at_(std::move(look_at)),
      capacity_(std::clamp(static_cast<int>((Main::s_height - lowest_icon - top) / icon_step), 1,
                           Main::on_desktop() ? 5 : 3)) {}

void Hint_mc::make_new_hint(Hint_kind kind, const std::string& text, int target, Place place) {
  Sud::play(Sud::hint_2_sound);
  // The oldest makes way before the push, so the count never passes capacity_.
  if (hint_order_.count() == capacity_) dismiss(1);
  // Numbers run from 1 to 99999 and then start again at 1, which keeps them within the five digits
  // of the icon's name.
  hint_no_ = hint_no_ % highest_no + 1;
  hint_order_.push({hint_no_, kind, text, target, place});
  // Only the newcomer pops up; icons redrawn by dismiss appear at full size.
  pop_up(add_icon(hint_order_.count()));
}

Group& Hint_mc::add_icon(int slot) {
  Group& icon = add_group(place_of_icon(slot), fmt::format("hint_{:05}", hint_order_[slot].no));
  draw_icon(icon, hint_order_[slot]);
  icon.on_click(with_sound(Sud::ok_sound, [this, slot] { read(slot); }));
  icon.on_right_click(with_sound(Sud::cancel_sound, [this, slot] { dismiss(slot); }));
  return icon;
}

void Hint_mc::read(int slot) {
  const db_hint& hint = hint_order_[slot];
  Action go;
  if (hint.typee == Hint_kind::item_stolen) {
    // The action takes copies, because it can run after dismiss has removed the hint.
    go = [this, item = hint.target_no] { follow_carrier(item); };
  } else if (hint.typee >= Hint_kind::room_destroyed) {
    go = [this, place = hint.place] { look_at_(place); };
  }
  boxes().Msg_free.show_message(hint.msg, std::move(go));
  dismiss(slot);
}

void Hint_mc::dismiss(int slot) {
  hint_order_.remove(slot);
  clear();
  for (int kept = 1; kept <= hint_order_.count(); ++kept) add_icon(kept);
}

void Hint_mc::follow_carrier(int item) const {
  // Looked up when Go is pressed, so it finds whoever has the item by then. Slot 0 means that
  // nobody does, and the map stays where it is.
  const int carrier = Adv::adv_arr.find([item](const db_adventurer& adv) { return adv.eq == item; });
  if (carrier == 0) return;
  Adv::trace_idd = Adv::adv_arr[carrier].idd;
  look_at_(place_of(Adv::adv_arr[carrier]));
}

}  // namespace tarnwick
