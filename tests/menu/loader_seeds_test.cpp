#include <gtest/gtest.h>

#include <filesystem>

#include "support/loader_feed.hpp"
#include "support/saved_slots.hpp"

namespace tarnwick {
namespace {

// The fuzzer's seeds, and what it has found since: the sound games load and play, and nothing breaks the
// loader. Those named "refused_" are to be refused.
TEST(Loader_seeds, load_and_play_or_are_refused) {
  const std::filesystem::path seeds = TARNWICK_SOURCE_DIR "/tests/fuzz/seeds";
  int fed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
    const std::string name = entry.path().filename().string();
    const bool refused = name.starts_with("refused_");
    EXPECT_EQ(feed_slot_file(file_bytes(entry.path())), !refused) << name;
    ++fed;
  }
  EXPECT_GE(fed, 5);
}

}  // namespace
}  // namespace tarnwick
