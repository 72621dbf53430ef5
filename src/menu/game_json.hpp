#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "menu/saved_game.hpp"

namespace tarnwick {

// Why a slot cannot be trusted.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The deepest nesting that a slot may have: a map of known areas, in an adventurer, in the roster.
constexpr int deepest_nesting = 8;

// The JSON object of the slot format, with its keys in order.
std::string game_to_json(Saved_game& game);

// Reads the keys that the slot's release wrote, and for the first edition the old keys too. It checks
// syntax, depth, presence and types; whether the values make a sound game is `check_soundness`'s part.
// Throws Refused.
void json_to_game(std::string_view json, Saved_game& game, Old_keys& old);

}  // namespace tarnwick
