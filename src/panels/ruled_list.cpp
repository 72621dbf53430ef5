/*
 * Draws the headers, rules and clickable rows of a table, and tells callers where a column's
 * content goes. The column positions come from `cell`, which adds up the widths of the columns
 * before, so headers, rules and row contents stay in line.
 */
#include "panels/ruled_list.hpp"

#include "shell/pictures.hpp"
#include "shell/text.hpp"

namespace tarnwick {
namespace {

constexpr double margin = 8;
constexpr double row_height = 35;
constexpr double text_padding = 6;  // between a rule and a text that is not centred

}  // namespace

Ruled_list::Ruled_list(double top, std::vector<Column> columns, int row_count)
    : columns_(std::move(columns)) {
  move_to({0, top});
  const int column_count = static_cast<int>(columns_.size());
  // Needs at least one column, since `cell` throws for column -1.
  const double width = cell(column_count - 1).right() - margin;
  for (int row = 1; row <= row_count; ++row) add_rect({margin, row * row_height, width, 1}, Text::orange);
  for (int column = 0; column < column_count; ++column) {
    if (column > 0) add_rect({cell(column).x, 5, 1, (row_count + 1) * row_height - 5}, Text::orange);
    add_text(columns_[column].header, Text::textfo24_whi, text_box(column));
  }
}

Group& Ruled_list::add_row(int row, std::string name, Action clicked) {
  // The headers take the first 35 units, so row 0 starts at 35 and row 2 at 105.
  Group& line = add_button(Other_pic::cover_700_35_inv_pic, {0, (row + 1) * row_height}, std::move(clicked));
  line.set_name(std::move(name));
  return line;
}

Rect Ruled_list::cell(int column) const {
  double left = margin;
  for (int before = 0; before < column; ++before) left += columns_.at(before).width;
  return {left, 0, columns_.at(column).width, row_height};
}

Text_box Ruled_list::text_box(int column, double indent, Overflow overflow) const {
  const Rect area = cell(column);
  const Align align = columns_.at(column).align;
  if (align == Align::left) indent += text_padding;
  // The indent also comes off the width, so the right edge stays where it was.
  return {area.x + indent, area.y, area.width - indent, area.height, align, overflow, true};
}

}  // namespace tarnwick
