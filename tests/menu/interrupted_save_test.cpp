#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <random>
#include <thread>

#include "menu/data.hpp"
#include "shell/main_state.hpp"
#include "support/late_game.hpp"
#include "support/saved_slots.hpp"

namespace tarnwick {
namespace {

class Interrupted_saves : public Slot_folder {};

// A writer that saves over and over is killed at random moments; the slot must always hold one of its
// saves whole.
TEST_F(Interrupted_saves, always_leave_a_loadable_slot) {
  start_late_game(2);  // large enough that a kill often falls inside a write
  ASSERT_TRUE(Data::Save_game(1));
  std::mt19937 chance(7);
  std::uniform_int_distribution<int> moment_us(0, 60'000);

  constexpr int kills = 12;
  for (int kill = 0; kill < kills; ++kill) {
    const pid_t writer = fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      for (;;) {
        ++Main::game_day;
        if (!Data::Save_game(1)) _exit(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment_us(chance)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";

    EXPECT_TRUE(Data::check_slot(1)) << "after kill " << kill;
  }
  // What the writers left beside the slot is gone at the next start.
  Data::init_vars();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace tarnwick
