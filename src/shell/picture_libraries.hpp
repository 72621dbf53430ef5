#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/picture.hpp"

namespace tarnwick {

// Picture files that are loaded together.
struct Picture_library {
  std::vector<std::string> files;  // in pic/
  // Takes the pictures, in the order of their files, into their place in pictures.hpp.
  std::function<void(const std::vector<Picture>&)> publish;
  // If set, the progress line counts the files behind this word. The other libraries are over too soon.
  std::string progress_label;
};

// The thirteen, in the order in which they are loaded.
std::vector<Picture_library> picture_libraries();

// Fills `Title_pic` at once.
void read_title_pictures();

}  // namespace tarnwick
