#pragma once

#include <functional>
#include <initializer_list>

#include "widgets/board.hpp"

namespace tarnwick {

// Lists the given slots under a board's heading, each on a plate named "data" and its number. The save page
// draws on this, and so does `Data_load_click`, which is the whole load list for the menu and the title.
void add_slot_list(Board& board, std::initializer_list<int> slots, const std::function<void(int)>& chosen);

}  // namespace tarnwick
