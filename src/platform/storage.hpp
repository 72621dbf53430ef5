#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarnwick {

// The folder that holds the saved games: the user's data folder, unless another has been set.
const std::filesystem::path& storage_folder();
void set_storage_folder(std::filesystem::path folder);

// How many names a write tries for the file beside its target, each of the form "NAME.4711-0.new", with
// the writing process and the try, from 0.
inline constexpr int beside_tries = 16;

// Replaces the file whole or not at all: the bytes go to a file of a fresh name beside it, which is synced
// and then renamed over it. The writer keeps that file locked meanwhile (an open file description lock),
// which tells every copy of the game that it is at work. On any failure the old file is left as it was,
// the answer is false, and `why` names the step that failed and the system's reason.
[[nodiscard]] bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                                         std::string& why);

// Removes what `write_file_atomically` left beside `path` when it was stopped half way: regular files only,
// and none that another copy of the game may be writing. A file whose lock is held stays, whatever its age
// or its name, as does a young one whose name gives a process that is running.
void clear_stale_writes(const std::filesystem::path& path);

enum class Read_result { read, absent, failed };

// A file opened for reading as a regular file only. Neither a link at the last step nor a FIFO, a device, a
// socket or a folder is opened as one, and the opening never waits for a writer.
class Input_file {
 public:
  explicit Input_file(const std::filesystem::path& path);
  Input_file(const Input_file&) = delete;
  Input_file& operator=(const Input_file&) = delete;
  ~Input_file();

  // `read` while all is well.
  Read_result state() const { return state_; }
  // Of a failure: the step and the system's reason.
  const std::string& why() const { return why_; }
  // In bytes, as the file was opened.
  std::uint64_t size() const { return size_; }

  // Up to `room` bytes; 0 at the end of the file, or after a failure, which `state` then says.
  std::size_t read_some(char* into, std::size_t room);

 private:
  void fail(const char* step);

  int fd_ = -1;
  Read_result state_ = Read_result::read;
  std::string why_;
  std::uint64_t size_ = 0;
};

// Reads a whole regular file that is at most `limit` bytes long. A longer one fails before it is read.
Read_result read_file(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                      std::string& why);

}  // namespace tarnwick
