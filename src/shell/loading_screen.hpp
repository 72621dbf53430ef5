#pragma once

#include <vector>

#include "platform/group.hpp"
#include "shell/picture_libraries.hpp"

namespace tarnwick {

// Loads the picture libraries one after another, and shows how far each has got.
class Loading_screen : public Group {
 public:
  explicit Loading_screen(Action finished);

 private:
  void load_pic();
  void loading_ok(std::size_t slot, Picture picture);
  void loading_end();

  Action finished_;
  std::vector<Picture_library> libraries_ = picture_libraries();
  std::size_t current_ = 0;
  std::vector<Picture> pictures_;  // of the current library
  std::size_t arrived_ = 0;
  Text_field* complete_num_text_;
};

}  // namespace tarnwick
