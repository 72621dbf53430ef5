#pragma once

#include <cstdint>

#include "world/new_game_settings.hpp"

namespace tarnwick {

// Starts a game without a screen or any file: each text is its own key, such as "IDS_TEXT_ADV_WAVE".
void start_new_game(const New_game_settings& settings = {}, std::uint64_t seed = 1);

}  // namespace tarnwick
