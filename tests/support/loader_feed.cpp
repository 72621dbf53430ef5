#include "support/loader_feed.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/reset.hpp"
#include "menu/data.hpp"
#include "menu/saved_game.hpp"
#include "menu/slot_file.hpp"
#include "platform/random.hpp"
#include "platform/storage.hpp"
#include "simulation/simulation.hpp"
#include "support/books.hpp"
#include "support/new_game.hpp"
#include "support/saved_slots.hpp"
#include "support/scratch_folder.hpp"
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
    if (!Data::check_save(Data::state_json(), &why))
      broken("an auto-save of a game that was loaded failed:", why);
    ++saves_;
  }

  int saves() const { return saves_; }

 private:
  int saves_ = 0;
};

// The slots are read from `folder` while it lives.
class In_folder {
 public:
  explicit In_folder(const std::filesystem::path& folder) : before_(storage_folder()) {
    set_storage_folder(folder);
  }
  In_folder(const In_folder&) = delete;
  In_folder& operator=(const In_folder&) = delete;
  ~In_folder() { set_storage_folder(before_); }

 private:
  std::filesystem::path before_;
};

void build_catalogues() {
  static const bool built = [] {
    start_new_game();  // the catalogues, as a load finds them
    return true;
  }();
  (void)built;
}

// Whatever the loader accepted is sound as it comes, sound to save, and stays so through a dusk and a dawn.
void play(const Checked_game& game) {
  init_vars_2();
  Data::Load_game(game);
  if (const auto books = books_balance(); !books)
    broken("a game that was loaded does not balance:", books.message());
  std::string why;
  if (!Data::check_save(Data::state_json(), &why)) broken("a game that was loaded could not be saved:", why);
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

  if (!Data::check_save(Data::state_json(), &why))
    broken("a game that was loaded and played saves as damaged:", why);
}

}  // namespace

bool feed_loader(std::string_view json) {
  build_catalogues();
  seed_random(1);
  const Checked_game game = Data::read_game(json);
  if (game) play(game);
  return game != nullptr;
}

bool feed_slot_file(std::string_view bytes) {
  build_catalogues();
  constexpr int slot = 2;
  static const Scratch_folder folder;
  const In_folder in_folder(folder.path());
  constexpr std::string_view frame_magic = "\x28\xb5\x2f\xfd";
  write_bytes(slot_path(slot), bytes.starts_with(frame_magic) ? std::string(bytes) : pack(bytes));
  Data::init_vars();
  const Slot_label label = Data::savedata_arr.at(slot);
  seed_random(1);
  const Checked_game game = Data::check_slot(slot);
  Data::savedata_arr = {};
  if (!game) return false;
  // The lists refuse all that the loader refuses, and show what it loads.
  if (label.status != Slot_status::saved) broken("a slot that loads is not listed as a game");
  if (label.save_name != game->save_name || label.save_time != game->save_time ||
      label.which_lang != game->which_lang) {
    broken("a slot is listed under another label than the game's:", label.save_name);
  }
  play(game);
  return true;
}

}  // namespace tarnwick
