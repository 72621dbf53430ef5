#include "platform/storage.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "support/saved_slots.hpp"
#include "support/scratch_folder.hpp"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

class Storage : public testing::Test {
 protected:
  Scratch_folder scratch;
  const fs::path folder = scratch.path() / "saves";
  const fs::path slot = folder / "tarnwick_s_1.json.zst";
  const fs::path outside = scratch.path() / "outside";

  Storage() {
    fs::create_directory(folder);
    write_bytes(outside, "not the game's");
  }
};

// Links planted in the folder lead nowhere: the write makes a file of its own, and the slot becomes it.
TEST_F(Storage, a_write_follows_no_planted_link) {
  fs::create_symlink(outside, fs::path(slot).concat(".new"));
  fs::create_symlink(outside, slot);
  std::string why;
  ASSERT_TRUE(write_file_atomically(slot, "the save", why)) << why;
  EXPECT_EQ(file_bytes(outside), "not the game's");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(slot)));
  EXPECT_EQ(file_bytes(slot), "the save");
  EXPECT_EQ(names_in(folder), (std::set<std::string>{slot.filename(), "tarnwick_s_1.json.zst.new"}));
}

struct Failed_write {
  const char* what;
  std::function<void(const fs::path& slot)> arrange;
  const char* reason;  // a part of what is said
  bool full_disk = false;
};

class Failed_writes : public Storage, public testing::WithParamInterface<Failed_write> {};

// A write that fails says at which step and why, and leaves nothing beside the slot.
TEST_P(Failed_writes, say_why_and_leave_nothing_behind) {
  GetParam().arrange(slot);
  const bool in_a_folder = fs::is_directory(folder);
  const std::set<std::string> before = in_a_folder ? names_in(folder) : std::set<std::string>{};
  std::string why;
  {
    std::optional<Full_disk> full;
    if (GetParam().full_disk) full.emplace();
    EXPECT_FALSE(write_file_atomically(slot, std::string(1000, 's'), why));
  }
  EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
  if (in_a_folder) {
    EXPECT_EQ(names_in(folder), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Each, Failed_writes,
    testing::Values(Failed_write{"on_a_full_disk", [](auto&) {}, "write: File too large", true},
                    Failed_write{"over_a_folder", [](auto& path) { fs::create_directory(path); },
                                 "rename: Is a directory"},
                    Failed_write{"in_a_folder_that_is_a_file",
                                 [](auto& path) {
                                   fs::remove(path.parent_path());
                                   write_bytes(path.parent_path(), "");
                                 },
                                 "create the folder"}),
    [](const auto& test) { return std::string(test.param.what); });

// A process that has ended, and been reaped.
std::string ended_process() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return std::to_string(child);
}

// What a write that was stopped left behind goes at the next start; a write of another copy of the game
// that is still running, anything that is not a regular file and any other file stay.
TEST_F(Storage, stale_writes_are_cleared_and_nothing_else) {
  const auto lay = [&](const std::string& name, bool old) {
    const fs::path path = folder / name;
    write_bytes(path, "half a save");
    if (old) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  const std::string running = std::to_string(getpid());
  const std::string ended = ended_process();
  lay("tarnwick_s_1.json.zst.new", false);                       // as older releases named it
  lay("tarnwick_s_1.json.zst." + ended + "-0-17.new", false);    // its writer is gone
  lay("tarnwick_s_1.json.zst." + running + "-1-18.new", true);   // too old to be under way
  lay("tarnwick_s_1.json.zst." + running + "-2-19.new", false);  // under way
  lay("tarnwick_s_2.json.zst." + ended + "-3-20.new", false);    // of another slot
  lay("tarnwick_s_1.json.zst.old", true);
  fs::create_symlink(outside, folder / "tarnwick_s_1.json.zst.link.new");
  clear_stale_writes(slot);
  EXPECT_EQ(names_in(folder),
            (std::set<std::string>{"tarnwick_s_1.json.zst." + running + "-2-19.new",
                                   "tarnwick_s_2.json.zst." + ended + "-3-20.new",
                                   "tarnwick_s_1.json.zst.old", "tarnwick_s_1.json.zst.link.new"}));
  EXPECT_EQ(file_bytes(outside), "not the game's");
}

}  // namespace
}  // namespace tarnwick
