/*
 * Shows a row for each room kind that has a default: a level for traps, a number and an attack and
 * defence split for kennels. The arrows change the defaults directly through `step_default` and
 * `shift_default_attack`, and a redraw then reads them back. No edits are held in the panel, so OK
 * has nothing to save and only leaves.
 */
#include "panels/build_setup_click.hpp"

#include <fmt/format.h>

#include "build/room_defaults.hpp"
#include "catalogue/room_contents.hpp"
#include "panels/room_parts.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/slots.hpp"
#include "shell/text.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {
namespace {

// By Room_default: the room that each row stands for.
constexpr Slots<Room_kind, 4> row_rooms{
    {Room_kind::trap, Room_kind::flame_trap, Room_kind::kennel, Room_kind::kennel_2}};

constexpr Rect row_face{0, 0, 460, 84};
// Rows are 84 high, so 6 is left between them; the row after the one at 50 starts at 140.
constexpr double row_spacing = 90;

}  // namespace

void Build_setup_click::show_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  board.add_heading(Lang::text_set_default_num, Text::textfo18_bla);

  pager_.for_each(row_rooms.count(), [&](int index, int on_page) {
    // The pager's index is used as the enum's value, so `row_rooms` must keep the order of
    // `Room_default`.
    const Room_default which{index};
    const Dog_kind dogs = contents_of(row_rooms[which]).dogs;
    Group& row = board.add_group({10, 50 + on_page * row_spacing});
    row.add_rect(row_face, white, 0.25);
    add_room_picture(row, {7, 7}, row_rooms[which]);
    const std::string value = std::to_string(default_of(which));
    // A default of 3 reads "Lv 3" for a trap and "3 ON" for a kennel.
    add_stepper(row, which, dogs == Dog_kind::none ? "Lv " + value : value + " ON");
    if (dogs != Dog_kind::none) add_dog_split(row, which, dogs);
  });

  pager_.add_arrows(board, board.strip_place(0), board.strip_place(70), row_rooms.count(),
                    {.back = Sud::ok_sound, .forward = Sud::cancel_sound}, [this] { redraw(); });
  board.add_ok(leave());
}

void Build_setup_click::add_stepper(Group& row, Room_default which, std::string label) {
  constexpr Rect between{160, 22, 70, 40};
  const auto add_arrow = [&](const Picture& picture, double x, int step) {
    // The values are captured by copy, because the click comes long after `add_arrow` and its
    // arguments are gone. A step that `step_default` turns down makes no sound and draws nothing.
    const auto stepped = [this, which, step] {
      if (!step_default(which, step)) return;
      Sud::play(step_sound(step));
      redraw();
    };
    row.add_button(picture, {x, between.y}, stepped).set_name(fmt::format("order_{:02}", number_of(which)));
  };
  // The left arrow is set back by its own width, so that it ends where the label's box begins, at
  // 160; the right one starts where the box ends, at 230.
  add_arrow(Other_pic::adj_arrow_l_pic, between.x - Other_pic::adj_arrow_l_pic.width(), -1);
  row.add_text(std::move(label), Text::textfo18_bla, Text_box::centred_in(between));
  add_arrow(Other_pic::adj_arrow_r_pic, between.right(), +1);
}

void Build_setup_click::add_dog_split(Group& row, Room_default which, Dog_kind kind) {
  constexpr double line_height = 40;
  Group& block = row.add_group({295, 2});
  const auto add_arrow = [&](const Picture& picture, Point position, int points) {
    // The shift goes by dog kind and not by row, as the split is kept in `dog_type(kind)`. Unlike
    // the stepper, it redraws whatever comes of the shift.
    const auto shifted = [this, kind, points] {
      shift_default_attack(kind, points);
      redraw();
    };
    block.add_button(picture, position, with_sound(step_sound(points), shifted))
        .set_name(fmt::format("doggy_{:02}", number_of(which)));
  };
  // The upper pair moves attack by `long_step` points and the lower pair by one; the left arrows
  // take points away and the right ones add them.
  add_arrow(Other_pic::adj_arrow_ll_pic, {0, 0}, -long_step);
  add_arrow(Other_pic::adj_arrow_rr_pic, {120, 0}, +long_step);
  add_arrow(Other_pic::adj_arrow_l_pic, {0, line_height}, -1);
  add_arrow(Other_pic::adj_arrow_r_pic, {120, line_height}, +1);
  add_dog_points(block, {49, 0}, line_height, dog_type(kind).default_atk, dog_type(kind).default_def);
}

}  // namespace tarnwick
