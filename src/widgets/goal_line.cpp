#include "widgets/goal_line.hpp"

#include <algorithm>

#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {
namespace {

constexpr double thickness = 2;
constexpr double name_cell = 40;  // where these begin
constexpr double amount_cell = 260;
constexpr double inset = 6;  // of a text from the line before it, or from the frame after it

// A record's name has a field 220 wide and its number one 67 wide, a little more than their cells hold inside
// the lines; the texts are far shorter, and a field only shrinks one that is not. A narrower bar, as in the
// goal picker, gives its name what room it has.
constexpr double name_width = 220;
constexpr double amount_width = 67;
constexpr Text_box amount_field{.x = goal_line.width - inset - amount_width,
                                .width = amount_width,
                                .height = goal_line.height,
                                .align = Align::right,
                                .overflow = Overflow::shrink,
                                .middle = true};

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
  const double x = name_cell + inset;
  const double width = std::min(name_width, bar.width() - inset - x);
  return bar.add_text(Lang::text_goal_arr[goal], Text::textfo20_whi,
                      {x, 0, width, goal_line.height, Align::left, Overflow::shrink, true});
}

Group& add_goal_line(Group& group, Point position, Goal goal, int amount) {
  Group& line = add_goal_bar(group, position, goal_line.width);
  add_divider(line, amount_cell);
  if (goal == Goal::none) {
    add_divider(line, name_cell);
  } else {
    add_goal_name(line, goal);
    line.add_text(short_number(amount), Text::textfo20_whi, amount_field);
  }
  return line;
}

}  // namespace tarnwick
