#pragma once

#include <string>

#include "shell/links.hpp"
#include "widgets/board.hpp"

// What the menu's pages show alike.
namespace tarnwick {

// How far a page's contents keep from the board's sides.
constexpr double page_margin = 20;

// A text that has the whole board to itself.
void add_question(Board& board, std::string text);

// A line across the board that opens `link`. A long one wraps, and grows upwards from `bottom`.
Group& add_credit(Board& board, double bottom, std::string text, const Link& link);

}  // namespace tarnwick
