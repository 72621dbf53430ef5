#include "support/loader_feed.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/reset.hpp"
#include "menu/data.hpp"
#include "platform/random.hpp"
#include "simulation/simulation.hpp"
#include "support/books.hpp"
#include "support/new_game.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

// A day and a half at double speed is more than enough to pass both a dusk and a dawn from any moment.
constexpr int most_passes = 3 * Main::game_timer_day / 2 / 2;

[[noreturn]] void broken(const char* what, const std::string& why = {}) {
  std::fprintf(stderr, "%s %s\n", what, why.c_str());
  std::abort();
}

// Unwatched but for the saves that each dusk and dawn asks for, every one of which must be accepted.
class Saving_watch : public Game_events {
 public:
  void auto_save_due() override {
    std::string why;
    if (!Data::read_game(Data::state_json(), &why))
      broken("an auto-save of a game that was loaded failed:", why);
    ++saves_;
  }

  int saves() const { return saves_; }

 private:
  int saves_ = 0;
};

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
  if (const auto books = books_balance(); !books)
    broken("a game that was loaded does not balance:", books.message());
  Saving_watch watch;
  const Watching watching(watch);
  Simulation simulation;
  Main::run_speed = 2;
  for (int pass = 0; pass < most_passes && watch.saves() < 2; ++pass) {
    simulation.pass();
    if (const auto books = books_balance(); !books)
      broken("a game that was loaded and played does not balance:", books.message());
  }
  Main::run_speed = 1;
  if (watch.saves() < 2) broken("a game that was loaded passed no dusk and dawn");

  std::string why;
  if (!Data::read_game(Data::state_json(), &why))
    broken("a game that was loaded and played saves as damaged:", why);
  return true;
}

}  // namespace tarnwick
