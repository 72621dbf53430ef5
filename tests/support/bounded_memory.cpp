/*
 * Forks a child to do the work under a memory ceiling and brings its answer back through a pipe.
 * The child measures itself, sets the address-space limit where the build permits one, starts a
 * watching thread and only then calls the work. The parent reads until the pipe closes, then
 * collects the exit status, which decides whether the bytes are the answer or part of a complaint.
 */
#include "support/bounded_memory.hpp"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace tarnwick {
namespace {

// The sanitizers lay out their shadows across the address space as they go.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool unbounded_address_space = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool unbounded_address_space = true;
#else
constexpr bool unbounded_address_space = false;
#endif
#else
constexpr bool unbounded_address_space = false;
#endif

// The exit status of a child stopped by its own watcher; 0 means that the work was finished.
constexpr int out_of_room = 3;

// The process's size and resident memory, in bytes.
struct Footprint {
  std::size_t size = 0;
  std::size_t resident = 0;
};

// The first two fields of statm count pages, hence the multiplication by the page size. If they
// can't be read, both sizes come out as zero.
Footprint footprint() {
  std::FILE* const statm = std::fopen("/proc/self/statm", "r");
  unsigned long long pages = 0;
  unsigned long long resident = 0;
  if (statm != nullptr) {
    if (std::fscanf(statm, "%llu %llu", &pages, &resident) != 2) pages = resident = 0;
    std::fclose(statm);
  }
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return {static_cast<std::size_t>(pages) * page, static_cast<std::size_t>(resident) * page};
}

// A pipe may take less than it is offered, so the remainder is offered again; an error ends the
// attempt without a word.
void write_all(int fd, const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const ssize_t written = ::write(fd, text.data() + at, text.size() - at);
    if (written <= 0) return;
    at += static_cast<std::size_t>(written);
  }
}

[[noreturn]] void child(int out, std::size_t room, const std::function<std::string()>& work) {
  const Footprint start = footprint();
  if (!unbounded_address_space) {
    const rlimit limit{start.size + room, start.size + room};
    setrlimit(RLIMIT_AS, &limit);
  }
  // Resident memory can be watched under the sanitizers too. A child that starts with 50 MB
  // resident and has room for 100 is stopped at the first reading above 150, taken about once a
  // millisecond.
  std::thread([out, ceiling = start.resident + room] {
    for (;;) {
      if (footprint().resident > ceiling) {
        write_all(out, fmt::format("its memory passed {} MB", ceiling >> 20));
        _exit(out_of_room);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }).detach();
  write_all(out, work());
  // Leaves without running the exit handlers and stream buffers copied from the parent, and takes
  // the endless watcher down with the process.
  _exit(0);
}

}  // namespace

std::string within_memory(std::size_t room, const std::function<std::string()>& work) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    ::close(pipe_ends[0]);
    child(pipe_ends[1], room, work);
  }
  ::close(pipe_ends[1]);
  std::string said;
  char buffer[4096];
  // Reading must come before waiting: a child with more to say than the pipe holds would block in
  // its write and never exit. The end is seen only because the parent has closed its own copy of
  // the writing end.
  for (ssize_t got = 0; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe_ends[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return "no child";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return said;
  if (WIFSIGNALED(status))
    return fmt::format("the child was killed by signal {}; {}", WTERMSIG(status), said);
  return fmt::format("the child ended with {}: {}", WEXITSTATUS(status), said);
}

}  // namespace tarnwick
