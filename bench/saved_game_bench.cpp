#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/reset.hpp"
#include "menu/data.hpp"
#include "platform/storage.hpp"
#include "support/late_game.hpp"
#include "support/scratch_folder.hpp"

namespace tarnwick {
namespace {

// The saves go to memory where it can, so that the disk's sync is left out: what is timed is how long a
// save holds the game. The other two read what the first wrote.
class Late_slots {
 public:
  Late_slots() {
    const std::filesystem::path memory = "/dev/shm";
    folder_ = std::filesystem::is_directory(memory) ? memory / "tarnwick-bench" : scratch_.path() / "saves";
    std::filesystem::create_directories(folder_);
    set_storage_folder(folder_);
    start_late_game();
  }
  Late_slots(const Late_slots&) = delete;
  Late_slots& operator=(const Late_slots&) = delete;
  ~Late_slots() {
    std::error_code ignored;
    if (folder_.parent_path() == "/dev/shm") std::filesystem::remove_all(folder_, ignored);
  }

 private:
  Scratch_folder scratch_;
  std::filesystem::path folder_;
};

Late_slots& late_slots() {
  static Late_slots slots;
  return slots;
}

void late_game_save(benchmark::State& state) {
  late_slots();
  for ([[maybe_unused]] const auto iteration : state) {
    if (!Data::Save_game(1)) state.SkipWithError("the save failed");
  }
}
BENCHMARK(late_game_save)->Unit(benchmark::kMillisecond)->Iterations(10);

void late_game_load(benchmark::State& state) {
  late_slots();
  if (!Data::Save_game(1)) state.SkipWithError("the save failed");
  for ([[maybe_unused]] const auto iteration : state) {
    const Checked_game game = Data::check_slot(1);
    if (!game) state.SkipWithError("the slot was refused");
    init_vars_2();
    Data::Load_game(game);
  }
}
BENCHMARK(late_game_load)->Unit(benchmark::kMillisecond)->Iterations(10);

void five_late_labels(benchmark::State& state) {
  late_slots();
  for (int slot = 0; slot < Data::slot_count; ++slot) {
    if (!Data::Save_game(slot)) state.SkipWithError("the save failed");
  }
  for ([[maybe_unused]] const auto iteration : state) Data::init_vars();
}
BENCHMARK(five_late_labels)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace tarnwick
