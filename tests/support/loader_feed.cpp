#include "support/loader_feed.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/reset.hpp"
#include "menu/data.hpp"
#include "platform/random.hpp"
#include "simulation/simulation.hpp"
#include "support/new_game.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

constexpr int ticks_played = 2 * 24;

[[noreturn]] void broken(const char* what, const std::string& why = {}) {
  std::fprintf(stderr, "%s %s\n", what, why.c_str());
  std::abort();
}

}  // namespace

bool feed_loader(std::string_view json) {
  static const bool catalogues_built = [] {
    start_new_game();  // the catalogues, as a load finds them
    return true;
  }();
  (void)catalogues_built;

  seed_random(1);
  const Checked_game game = Data::read_game(json);
  if (!game) return false;

  init_vars_2();
  Data::Load_game(game);
  Game_events quiet;
  const Watching watching(quiet);
  Simulation simulation;
  for (int tick = 0; tick < ticks_played; ++tick) simulation.pass();

  std::string why;
  if (!Data::read_game(Data::state_json(), &why))
    broken("a game that was loaded and played saves as damaged:", why);
  return true;
}

}  // namespace tarnwick
