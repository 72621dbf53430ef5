/*
 * Stacks one button per slot down the board's face, at equal steps, and fills each from the labels
 * held in `Data`.
 */
#include "menu/slot_list.hpp"

#include <fmt/core.h>

#include <cmath>

#include "menu/data.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"

namespace tarnwick {
namespace {

constexpr double heading_height = 44;
constexpr double foot_height = 8;
constexpr double indent = 12;
constexpr double first_line = 3;
constexpr double second_line = 28;

void add_label(Group& row, int slot) {
  const Slot_label& label = Data::savedata_arr.at(slot);
  const double width = row.width() - 2 * indent;
  const std::string number = slot == Data::auto_save_slot ? "Auto save" : std::to_string(slot);
  row.add_text(fmt::format("{}. {}", number, label.save_name), Text::textfo20_bla,
               {.x = indent, .y = first_line, .width = width});

  const Text_box below{.x = indent, .y = second_line, .width = width};
  // `read_label` gives a damaged slot no save time, so the notice takes that line.
  if (label.status == Slot_status::damaged) {
    row.add_text(Lang::text_save_damaged, Text::textfo20_red, below);
  } else {
    row.add_text(label.save_time, Text::textfo20_bla, below);
  }
}

}  // namespace

void add_slot_list(Board& board, std::initializer_list<int> slots, const std::function<void(int)>& chosen) {
  Data::finish_saves();  // an auto-save in flight, whose label the list should show
  const Picture& plate = Other_pic::setup_pic;
  const double room = board.face().height - heading_height - foot_height;
  // Rounded down so that the rows together never outgrow the room: 548 for five slots gives steps
  // of 109, or 545 in all. An empty list never uses the result.
  const double pitch = std::floor(room / static_cast<double>(slots.size()));
  Point position{(board.face().width - plate.width()) / 2, heading_height};
  for (const int slot : slots) {
    // A click comes after this call has returned, so the button keeps its own copies of `chosen`
    // and `slot`.
    Group& row = board.add_button(plate, position, [chosen, slot] { chosen(slot); });
    row.set_name(fmt::format("data{}", slot));
    add_label(row, slot);
    position.y += pitch;
  }
}

}  // namespace tarnwick
