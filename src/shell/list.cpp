#include "shell/list.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace tarnwick {

void throw_out_of_list(int index, int count) {
  throw std::out_of_range(fmt::format("entry {} asked of a list of {}", index, count));
}

}  // namespace tarnwick
