#pragma once

#include <string>
#include <vector>

#include "platform/group.hpp"

namespace tarnwick {

// A table across the dark list board: a line of headers over ruled rows. Rows and columns count from 0.
class Ruled_list : public Group {
 public:
  struct Column {
    std::string header;
    double width = 0;
    Align align = Align::centre;
  };

  // `top` is that of the headers.
  Ruled_list(double top, std::vector<Column> columns, int row_count);

  // A row that takes clicks over its whole width. What is added to it is placed by `cell`.
  Group& add_row(int row, std::string name, Action clicked);
  Rect cell(int column) const;
  // The box for a column's text, starting `indent` further right.
  Text_box text_box(int column, double indent = 0, Overflow overflow = Overflow::shrink) const;

 private:
  std::vector<Column> columns_;
};

}  // namespace tarnwick
