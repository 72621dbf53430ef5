#include "platform/storage.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
  // Closing can report a failed write of its own.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void sync_folder(const fs::path& folder) {
  const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.open()) ::fsync(dir.get());
}

}  // namespace

const fs::path& storage_folder() {
  return folder_in_use;
}

void set_storage_folder(fs::path folder) {
  folder_in_use = std::move(folder);
}

bool write_file_atomically(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  const fs::path folder = path.parent_path();
  fs::create_directories(folder, error);
  if (error) return false;

  // Beside the file, so that the rename cannot cross file systems.
  const fs::path beside = fs::path(path).concat(".new");
  Descriptor file(::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  const bool whole = file.open() && write_all(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close();
  if (!whole || ::rename(beside.c_str(), path.c_str()) != 0) {
    ::unlink(beside.c_str());
    return false;
  }
  // The rename reaches the disk with the folder. Should that sync fail, the new file is in place all the
  // same, and a crash can only bring back the old one whole.
  sync_folder(folder);
  return true;
}

Read_result read_file(const fs::path& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.open()) return errno == ENOENT ? Read_result::absent : Read_result::failed;
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Read_result::failed;
    if (got == 0) return Read_result::read;
    if (bytes.size() + static_cast<std::size_t>(got) > limit) return Read_result::failed;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace tarnwick
