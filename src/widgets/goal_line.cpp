#include "widgets/goal_line.hpp"

#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {
namespace {

constexpr double thickness = 2;
// Where these cells begin. Each text's field starts just inside its cell's dividing line, and overlaps the
// line at its far end by a unit, which a glyph's side bearing keeps clear.
constexpr double name_cell = 40;
constexpr double amount_cell = 260;

void add_divider(Group& bar, double x) {
  bar.add_rect({x, 0, thickness, goal_line.height}, goal_frame_colour);
}

}  // namespace

Group& add_goal_bar(Group& group, Point position, double width) {
  const Rect area{0, 0, width, goal_line.height};
  Group& bar = group.add_group(position);
  bar.add_rect(area, black).frame(area, goal_frame_colour, thickness);
  return bar;
}

Text_field& add_goal_name(Group& bar, Goal goal) {
  add_divider(bar, name_cell);
  bar.add_picture(Goal_pic::goal_pic_arr[goal], {6, 5});
  return bar.add_text(Lang::text_goal_arr[goal], Text::textfo20_whi,
                      {name_cell + 1, 0, 220, goal_line.height, Align::left, Overflow::shrink, true});
}

Group& add_goal_line(Group& group, Point position, Goal goal, int amount) {
  Group& line = add_goal_bar(group, position, goal_line.width);
  add_divider(line, amount_cell);
  if (goal == Goal::none) {
    add_divider(line, name_cell);
  } else {
    add_goal_name(line, goal);
    line.add_text(short_number(amount), Text::textfo20_whi,
                  {amount_cell + 1, 0, 67, goal_line.height, Align::right, Overflow::shrink, true});
  }
  return line;
}

}  // namespace tarnwick
