#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tarnwick {

// Runs the saves on a thread beside the game's, one at a time and in the order asked, so that no two
// writes of one slot overlap. Their outcomes wait for the game thread to take them. The thread runs only
// while there is work, and is joined by whoever waits for the last of it.
class Save_worker {
 public:
  using Ticket = std::uint64_t;
  // Runs on the worker; says whether the slot now holds the save, and if not, leaves the reason in `why`.
  using Work = std::function<bool(std::string& why)>;
  struct Outcome {
    Ticket ticket;
    bool saved;
    std::string why;  // of a failure
  };
  // Starts the thread that runs the saves, or throws.
  using Starter = std::function<std::thread(std::function<void()>)>;

  static std::thread start_thread(std::function<void()> body) { return std::thread(std::move(body)); }

  // A test may give a `starter` that fails.
  explicit Save_worker(Starter starter = start_thread) : starter_(std::move(starter)) {}
  Save_worker(const Save_worker&) = delete;
  Save_worker& operator=(const Save_worker&) = delete;
  // Finishes whatever was asked.
  ~Save_worker() { wait_for_all(); }

  // A save whose thread cannot start fails at once: its outcome comes in with the reason, and nothing
  // waits for it.
  Ticket start(Work work);
  // The outcomes that have come in since last asked, oldest first. It never waits.
  std::vector<Outcome> take_outcomes();
  // Waits until the work of `ticket`, and so all that came before it, is done; then as `take_outcomes`.
  std::vector<Outcome> wait_for(Ticket ticket);
  std::vector<Outcome> wait_for_all();

 private:
  void run();
  void join_if_idle(std::unique_lock<std::mutex>& lock);

  Starter starter_;
  std::mutex mutex_;
  std::condition_variable done_;
  std::deque<std::pair<Ticket, Work>> waiting_;
  std::vector<Outcome> outcomes_;
  Ticket last_ticket_ = 0;
  Ticket last_done_ = 0;
  bool running_ = false;
  std::thread thread_;
};

}  // namespace tarnwick
