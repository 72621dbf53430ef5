#include "platform/storage.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

fs::path user_data_folder() {
  // By the XDG rules, a path that is not absolute counts as not set.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && fs::path(data_home).is_absolute()) return fs::path(data_home) / "tarnwick";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local/share/tarnwick";
}

fs::path folder_in_use = user_data_folder();

// "rename: No space left on device", of the error that the last call left.
std::string failure(const char* step) {
  return std::string(step) + ": " + std::strerror(errno);
}

// A file descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }

  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }
  // Closing can report a failed write of its own.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void sync_folder(const fs::path& folder) {
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.open()) ::fsync(dir.get());
}

// What the files written beside `path` are called: its name, a dot, a fresh part and ".new".
constexpr std::string_view beside_suffix = ".new";

// A writer holds a lock on its file from the moment it makes it until the file is renamed over its slot or
// removed, and only one who holds that lock removes such a file. Every copy of the game that shares the
// folder sees the lock, in whatever process namespace or on whichever machine it runs, where a process
// number means nothing. The lock is on the open file itself, so that a clean-up elsewhere in the same
// process is kept out as well.
enum class Lock { taken, held_elsewhere, unsupported };

Lock lock_file(int fd, bool wait) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  for (;;) {
    if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &whole) == 0) return Lock::taken;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EACCES ? Lock::held_elsewhere : Lock::unsupported;
  }
}

// The fresh part is the process and the number of the try, "4711-0": whatever stands under a name already,
// a planted link included, makes the opening fail, and the next name is tried. Releases before the lock
// judged a writer alive by its process alone, and still find this one so.
int create_beside(const fs::path& path, fs::path& beside) {
  for (int attempt = 0; attempt < beside_tries; ++attempt) {
    beside = fs::path(path).concat("." + std::to_string(::getpid()) + "-" + std::to_string(attempt) +
                                   std::string(beside_suffix));
    Descriptor file(::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.open()) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // It waits only for a clean-up that opened the file in the moment before. Where the file system keeps
    // no locks, the write goes on without one, and the clean-up falls back on the age of the file and the
    // process that its name gives.
    lock_file(file.get(), true);
    // A clean-up may have taken the lock in the moment before, and removed the file.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
      ::unlink(beside.c_str());
      return -1;
    }
    if (status.st_nlink > 0) return file.release();
  }
  errno = EEXIST;
  return -1;
}

// Whether the process that the fresh part of a name made by `create_beside` names may still be running.
// Older releases wrote beside a slot under its name and ".new" alone, which names none.
bool writer_lives(const std::string& fresh_part) {
  int pid = 0;
  const auto [end, failed] = std::from_chars(fresh_part.data(), fresh_part.data() + fresh_part.size(), pid);
  if (failed != std::errc() || end == fresh_part.data() || *end != '-' || pid <= 1) return false;
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Removes one file that a write left beside a slot, unless its writer may still be at work: while it holds
// its lock, whatever its name says, and while the process that its name gives runs and the file is
// younger than any save takes, for a writer of a release before the lock. Never waits for a lock.
void clear_if_stale(const fs::path& file, const std::string& fresh_part) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  // Not for writing a byte: a lock that keeps writers out needs a file opened for writing.
  const Descriptor opened(::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!opened.open() || ::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  if (lock_file(opened.get(), false) == Lock::held_elsewhere) return;
  // No save takes this long, even on the busiest disk.
  const std::time_t stale_before = std::time(nullptr) - 600;
  if (status.st_mtime >= stale_before && writer_lives(fresh_part)) return;
  // Only who holds the lock of such a file removes it, so the name still holds the file locked, unless
  // its writer renamed it over the slot before letting go.
  struct stat named {};
  if (::lstat(file.c_str(), &named) != 0 || named.st_dev != status.st_dev || named.st_ino != status.st_ino)
    return;
  ::unlink(file.c_str());
}

}  // namespace

const fs::path& storage_folder() {
  return folder_in_use;
}

void set_storage_folder(fs::path folder) {
  folder_in_use = std::move(folder);
}

bool write_file_atomically(const fs::path& path, std::string_view bytes, std::string& why) {
  std::error_code error;
  const fs::path folder = path.parent_path();
  fs::create_directories(folder, error);
  if (error) {
    why = "create the folder: " + error.message();
    return false;
  }

  // Beside the file, so that the rename cannot cross file systems.
  fs::path beside;
  Descriptor file(create_beside(path, beside));
  if (!file.open()) {
    why = failure("create the new file");
    return false;
  }
  // The lock lasts as long as a copy of the descriptor is open: through the rename, or the removal of the
  // file after a failure, though the closing of the first copy comes before.
  const Descriptor lock_holder(::fcntl(file.get(), F_DUPFD_CLOEXEC, 0));
  const char* step = !lock_holder.open()                           ? "hold the new file"
                     : !write_all(file.get(), bytes)               ? "write"
                     : ::fsync(file.get()) != 0                    ? "sync"
                     : !file.close()                               ? "close"
                     : ::rename(beside.c_str(), path.c_str()) != 0 ? "rename"
                                                                   : nullptr;
  if (step != nullptr) {
    why = failure(step);
    ::unlink(beside.c_str());
    return false;
  }
  // The rename reaches the disk with the folder. Should that sync fail, the new file is in place all the
  // same, and a crash can only bring back the old one whole.
  sync_folder(folder);
  return true;
}

void clear_stale_writes(const fs::path& path) {
  const std::string stem = path.filename().string() + ".";
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(stem) && name.ends_with(beside_suffix))
      clear_if_stale(entry.path(), name.substr(stem.size()));
  }
}

Input_file::Input_file(const fs::path& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)) {
  if (fd_ < 0) {
    if (errno == ENOENT) {
      state_ = Read_result::absent;
    } else {
      fail(errno == ELOOP ? "open (a link)" : "open");
    }
    return;
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    fail("stat");
  } else if (!S_ISREG(status.st_mode)) {
    state_ = Read_result::failed;
    why_ = "open: not a regular file";
  } else {
    size_ = static_cast<std::uint64_t>(status.st_size);
  }
}

Input_file::~Input_file() {
  if (fd_ >= 0) ::close(fd_);
}

void Input_file::fail(const char* step) {
  state_ = Read_result::failed;
  why_ = failure(step);
}

std::size_t Input_file::read_some(char* into, std::size_t room) {
  if (state_ != Read_result::read) return 0;
  for (;;) {
    const ssize_t got = ::read(fd_, into, room);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) {
      fail("read");
      return 0;
    }
  }
}

Read_result read_file(const fs::path& path, std::size_t limit, std::string& bytes, std::string& why) {
  bytes.clear();
  Input_file file(path);
  if (file.state() == Read_result::read && file.size() > limit) {
    why = "open: larger than any game that can be saved";
    return Read_result::failed;
  }
  // The size is only a guess, since the file may change as it is read; the limit holds all the same.
  bytes.reserve(static_cast<std::size_t>(file.size()));
  char chunk[1 << 16];
  while (file.state() == Read_result::read) {
    const std::size_t got = file.read_some(chunk, sizeof chunk);
    if (got == 0) break;
    if (bytes.size() + got > limit) {
      why = "read: larger than any game that can be saved";
      return Read_result::failed;
    }
    bytes.append(chunk, got);
  }
  why = file.why();
  return file.state();
}

}  // namespace tarnwick
