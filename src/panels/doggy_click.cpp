/*
 * Draws a row for each dog of one kennel and sends clicks to shift_dog_attack and switch_dog, then
 * redraws so that the rows show what came of it. The kind is read once, at construction, while the
 * dogs are read afresh at each drawing. Buttons hold on to a dog's slot number, not to the dog
 * itself.
 */
#include "panels/doggy_click.hpp"

#include "panels/room_parts.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "world/facilities.hpp"
#include "world/room_settings.hpp"

namespace tarnwick {
namespace {

constexpr double button_top = 10;

}  // namespace

const Picture& dog_picture(Dog_kind kind) {
  return kind == Dog_kind::first ? Other_pic::doggy_pic : Other_pic::doggy_2_pic;
}

Doggy_click::Doggy_click(Place kennel)
    : Panel(Shade::dark), kennel_(kennel), kind_(contents_at(kennel).dogs) {}

void Doggy_click::show_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  for (const db_doggy& dog : dogs_at(kennel_)) {
    Group& row = add_row_plate(board, {0, 0}, dog.at_order);
    row.add_picture(dog_picture(kind_), {16, 15});
    // A dog that is shut in has no arrows; switching it on redraws the board, and they appear.
    if (dog.open_yn) add_steps(row, dog);
    add_switch(row, dog);
  }
  board.add_ok(leave());
  if (kind_ == Dog_kind::first) boxes().Msg_many.stage_start(Tutorial::kennel_panel_opened);
}

void Doggy_click::add_steps(Group& row, const db_doggy& dog) {
  const int slot = dog.at_order;
  const auto add_arrow = [&](const Picture& picture, double x, int points) {
    // A step past the end is refused without a sound, and the board is drawn again all the same.
    const auto shifted = [this, slot, points] {
      if (shift_dog_attack(kennel_, slot, points)) Sud::play(step_sound(points));
      redraw();
    };
    row.add_button(picture, {x, button_top}, shifted)
        .set_name((points < 0 ? "dog_m" : "dog_p") + std::to_string(slot));
  };
  add_arrow(Other_pic::adj_arrow_ll_pic, 65, -long_step);
  add_arrow(Other_pic::adj_arrow_l_pic, 105, -1);
  add_dog_points(row, {157, 4}, 26, dog.atk, dog.def);
  add_arrow(Other_pic::adj_arrow_r_pic, 225, +1);
  add_arrow(Other_pic::adj_arrow_rr_pic, 265, +long_step);
}

void Doggy_click::add_switch(Group& row, const db_doggy& dog) {
  const int slot = dog.at_order;
  for (const bool open : {true, false}) {
    Group& key =
        row.add_button(Other_pic::small_block_pic, {open ? 335.0 : 400.0, button_top}, [this, slot, open] {
          // When switch_dog returns false the click ends without a sound or a redraw, unlike a
          // refused step of the arrows.
          if (!switch_dog(kennel_, slot, open)) return;
          Sud::play(Sud::system_sound);
          redraw();
        });
    key.set_name((open ? "doggy_on" : "doggy_of") + std::to_string(slot));
    // The key that matches the dog's state is white: for a dog let out, ON is white and OFF black.
    key.add_text(open ? "ON" : "OFF", open == dog.open_yn ? Text::textfo20_whi : Text::textfo20_bla,
                 Text_box::centred_in(key.own_bounds()));
  }
}

}  // namespace tarnwick
