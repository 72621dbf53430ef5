#include "menu/save_worker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

namespace tarnwick {
namespace {

// A save whose thread cannot start fails at once, with the reason, and nothing waits for it; the next save
// runs as ever.
TEST(Save_worker, fails_a_save_whose_thread_cannot_start_and_keeps_nobody_waiting) {
  int starts = 0;
  Save_worker worker([&starts](std::function<void()> body) {
    if (++starts == 1)
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(body));
  });
  int runs = 0;
  const Save_worker::Work work = [&runs](std::string& /*why*/) { return ++runs > 0; };

  const Save_worker::Ticket lost = worker.start(work);
  std::vector<Save_worker::Outcome> outcomes = worker.wait_for(lost);
  ASSERT_EQ(outcomes.size(), 1);
  EXPECT_EQ(outcomes[0].ticket, lost);
  EXPECT_FALSE(outcomes[0].saved);
  EXPECT_EQ(outcomes[0].why, "start the save: Resource temporarily unavailable");
  EXPECT_TRUE(worker.wait_for_all().empty());

  const Save_worker::Ticket saved = worker.start(work);
  outcomes = worker.wait_for(saved);
  ASSERT_EQ(outcomes.size(), 1);
  EXPECT_TRUE(outcomes[0].saved);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace tarnwick
