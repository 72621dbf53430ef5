#include "menu/save_worker.hpp"

namespace tarnwick {

Save_worker::Ticket Save_worker::start(Work work) {
  std::unique_lock lock(mutex_);
  const Ticket ticket = ++last_ticket_;
  waiting_.emplace_back(ticket, std::move(work));
  if (!running_) {
    // The thread of the last run has said that it is done, and has nothing left to do but end.
    if (thread_.joinable()) thread_.join();
    try {
      thread_ = starter_([this] { run(); });
      running_ = true;  // before the thread can look, since it waits for the lock
    } catch (const std::exception& failure) {
      // Too many threads, or too little memory for one. The last run left nothing waiting but this.
      waiting_.pop_back();
      outcomes_.push_back({ticket, false, std::string("start the save: ") + failure.what()});
      last_done_ = ticket;
      done_.notify_all();
    }
  }
  return ticket;
}

void Save_worker::run() {
  std::unique_lock lock(mutex_);
  while (!waiting_.empty()) {
    auto [ticket, work] = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    bool saved = false;
    std::string why;
    try {
      saved = work(why);
    } catch (...) {
      // The save is lost, and the game goes on.
      why = "out of memory";
    }
    work = nullptr;  // what it holds goes on this thread, not under the lock
    lock.lock();
    outcomes_.push_back({ticket, saved, std::move(why)});
    last_done_ = ticket;
    done_.notify_all();
  }
  running_ = false;
  done_.notify_all();
}

void Save_worker::join_if_idle(std::unique_lock<std::mutex>& lock) {
  if (running_ || !thread_.joinable()) return;
  std::thread ended = std::move(thread_);
  lock.unlock();
  ended.join();
  lock.lock();
}

std::vector<Save_worker::Outcome> Save_worker::take_outcomes() {
  std::unique_lock lock(mutex_);
  join_if_idle(lock);
  return std::exchange(outcomes_, {});
}

std::vector<Save_worker::Outcome> Save_worker::wait_for(Ticket ticket) {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return last_done_ >= ticket && (waiting_.empty() ? !running_ : true); });
  join_if_idle(lock);
  return std::exchange(outcomes_, {});
}

std::vector<Save_worker::Outcome> Save_worker::wait_for_all() {
  return wait_for(last_ticket_);
}

}  // namespace tarnwick
