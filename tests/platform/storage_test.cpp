#include "platform/storage.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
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

// The names that a write of `path` in this process tries, in order.
fs::path beside_name(const fs::path& path, int attempt) {
  return fs::path(path).concat("." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".new");
}

// Links planted in the folder lead nowhere: the write makes a file of its own, under the first name that
// nothing holds, and the slot becomes it. With every name taken, it fails and says so.
TEST_F(Storage, a_write_follows_no_planted_link) {
  for (int attempt = 0; attempt < beside_tries - 1; ++attempt)
    fs::create_symlink(outside, beside_name(slot, attempt));
  fs::create_symlink(outside, slot);
  const std::set<std::string> planted = names_in(folder);
  std::string why;
  ASSERT_TRUE(write_file_atomically(slot, "the save", why)) << why;
  EXPECT_EQ(file_bytes(outside), "not the game's");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(slot)));
  EXPECT_EQ(file_bytes(slot), "the save");
  EXPECT_EQ(names_in(folder), planted);

  fs::create_symlink(outside, beside_name(slot, beside_tries - 1));
  EXPECT_FALSE(write_file_atomically(slot, "another save", why));
  EXPECT_EQ(why, "create the new file: File exists");
  EXPECT_EQ(file_bytes(slot), "the save");
  EXPECT_EQ(file_bytes(outside), "not the game's");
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

// What a copy of the game shows another that shares its folder but whose processes it cannot see: a lock
// on the file that it writes. Its name may give a process that has ended here.
class Writer_elsewhere {
 public:
  explicit Writer_elsewhere(const fs::path& file) {
    if (pipe(ready_) != 0 || pipe(go_) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      struct flock whole {};
      whole.l_type = F_WRLCK;
      const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd < 0 || fcntl(fd, F_OFD_SETLK, &whole) != 0) _exit(1);
      char done = 0;
      if (write(ready_[1], &done, 1) != 1 || read(go_[0], &done, 1) != 1) _exit(1);
      _exit(0);  // with its file half written
    }
    char ready = 0;
    if (read(ready_[0], &ready, 1) != 1) throw std::runtime_error("the writer did not start");
  }
  Writer_elsewhere(const Writer_elsewhere&) = delete;
  Writer_elsewhere& operator=(const Writer_elsewhere&) = delete;
  ~Writer_elsewhere() {
    for (const int fd : {ready_[0], ready_[1], go_[0], go_[1]}) close(fd);
  }

  // Says whether it ended well.
  bool stop() {
    const char go = 0;
    int status = 0;
    return write(go_[1], &go, 1) == 1 && waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  }

 private:
  int ready_[2] = {-1, -1};
  int go_[2] = {-1, -1};
  pid_t pid_ = -1;
};

// So its write under way stays, though its name gives a process that has ended, and goes once it has gone.
TEST_F(Storage, a_write_under_way_in_another_process_stays_whatever_its_name_says) {
  const fs::path file = fs::path(slot).concat("." + ended_process() + "-0.new");
  Writer_elsewhere writer(file);
  clear_stale_writes(slot);
  EXPECT_TRUE(fs::exists(file));
  ASSERT_TRUE(writer.stop());
  clear_stale_writes(slot);
  EXPECT_FALSE(fs::exists(file));
}

// Puts the calling process into a process namespace of its own, where the next process that it starts is
// the first. Says whether the system allows it.
bool own_process_namespace() {
  if (getuid() == 0) return unshare(CLONE_NEWPID) == 0;
  const std::string uid = std::to_string(getuid());
  const std::string gid = std::to_string(getgid());
  if (unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) return false;
  // A process whose user has no number in its namespace can make no file.
  const auto put = [](const char* file, const std::string& line) {
    const int fd = open(file, O_WRONLY | O_CLOEXEC);
    const bool written = fd >= 0 && write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    if (fd >= 0) close(fd);
    return written;
  };
  return put("/proc/self/setgroups", "deny") && put("/proc/self/uid_map", uid + " " + uid + " 1") &&
         put("/proc/self/gid_map", gid + " " + gid + " 1");
}

// Two copies of the game share a folder, the second starting again and again while the first saves, and
// the first runs where the second cannot see its processes: the second clears none of its writes.
TEST_F(Storage, a_copy_that_cannot_see_another_clears_none_of_its_writes) {
  constexpr int saves = 300;
  constexpr int no_namespace = 77;
  const pid_t first = fork();
  ASSERT_NE(first, -1);
  if (first == 0) {
    if (!own_process_namespace()) _exit(no_namespace);
    const pid_t saver = fork();
    if (saver == 0) {
      int failed = 0;
      std::string why;
      for (int save = 0; save < saves; ++save) {
        if (!write_file_atomically(slot, std::string(20'000, static_cast<char>('a' + save % 26)), why))
          ++failed;
      }
      _exit(std::min(failed, 100));
    }
    int status = 0;
    _exit(saver > 0 && waitpid(saver, &status, 0) == saver && WIFEXITED(status) ? WEXITSTATUS(status) : 101);
  }
  int status = 0;
  int starts = 0;
  while (waitpid(first, &status, WNOHANG) == 0) {
    clear_stale_writes(slot);
    ++starts;
  }
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == no_namespace) GTEST_SKIP() << "no process namespace to be had";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "saves lost, of " << saves << ", while the other started " << starts
                                    << " times";
  EXPECT_EQ(names_in(folder), std::set<std::string>{slot.filename()});
}

}  // namespace
}  // namespace tarnwick
