#pragma once

#include "platform/group.hpp"
#include "shell/sud.hpp"

namespace tarnwick {

// Which page of a list is shown, and the two arrows that turn it.
class Pager {
 public:
  explicit Pager(int page_size) : page_size_(page_size) {}

  int page_size() const { return page_size_; }
  int page_start() const { return page_start_; }  // the entries before this page
  void rewind() { page_start_ = 0; }

  // Calls `visit(index, row)` for each entry of the page: `index` counts the list from 1, `row` the page from
  // 0.
  void for_each(int count, auto visit) const {
    for (int row = 0; row < page_size_ && page_start_ + row < count; ++row) visit(page_start_ + row + 1, row);
  }

  struct Sounds {
    Sud::Sound back;
    Sud::Sound forward;
  };

  // An arrow that can turn the page plays its sound and calls `turned`; one that can't does nothing.
  void add_arrows(Group& group, Point left, Point right, int count, Sounds sounds, const Action& turned);
  void add_arrows(Group& group, Point left, Point right, int count, Sud::Sound sound, const Action& turned) {
    add_arrows(group, left, right, count, Sounds{sound, sound}, turned);
  }

 private:
  int page_size_;
  int page_start_ = 0;  // the entries before this page
};

}  // namespace tarnwick
