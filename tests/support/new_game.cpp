/*
 * Makes each text its own key, and seeds the random numbers before the game's variables are set
 * up, since that may already draw from them.
 */
#include "support/new_game.hpp"

#include "app/reset.hpp"
#include "platform/random.hpp"
#include "shell/lang.hpp"

namespace tarnwick {

void start_new_game(const New_game_settings& settings, std::uint64_t seed) {
  Lang::fill([](const std::string& key) { return key; });
  seed_random(seed);
  init_vars_2();
  init_vars_new_game(settings);
}

}  // namespace tarnwick
