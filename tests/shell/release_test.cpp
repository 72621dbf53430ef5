/*
 * Checks the spellings of a release and the two functions that read them back. A release is one
 * integer, first part x 10000 + second x 100 + third, so 10124 is 1.1.24. Text that does not fit a
 * spelling must give nullopt.
 */
#include "shell/release.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarnwick {
namespace {

TEST(Release_spellings, are_spelled_the_same_way_back_and_forth) {
  const struct {
    int release;
    const char* dotted;
    const char* notes;
    const char* title;
  } cases[] = {
      {10124, "1.1.24", "1.0124", "1.01.24"},
      {10100, "1.1.0", "1.0100", "1.01.00"},
      {10005, "1.0.5", "1.0005", "1.00.05"},
      {129909, "12.99.9", "12.9909", "12.99.09"},
  };
  for (const auto& [release, dotted, notes, title] : cases) {
    SCOPED_TRACE(dotted);
    EXPECT_EQ(dotted_release(release), dotted);
    EXPECT_EQ(notes_release(release), notes);
    EXPECT_EQ(title_release(release), title);
    EXPECT_EQ(release_of_dotted(dotted), release);
    EXPECT_EQ(release_of_notes(notes), release);
  }
}

// The change notes write a decimal number, whose trailing zeros may go.
TEST(Release_spellings, are_read_from_the_change_notes_as_decimal_numbers) {
  // Missing decimals count as zeros: 1.1 means 1.1000 and gives 11000, not 10100. A fifth decimal
  // is refused even if it is a zero.
  const struct {
    const char* num;
    std::optional<int> release;
  } cases[] = {
      {"1.01", 10100},           {"1.1", 11000},          {"1", 10000},
      {"2.0001", 20001},         {"1.", std::nullopt},    {"", std::nullopt},
      {"1.01240", std::nullopt}, {"1.01a", std::nullopt}, {"-1.0101", std::nullopt},
      {"1.01.01", std::nullopt},
  };
  for (const auto& [num, release] : cases) EXPECT_EQ(release_of_notes(num), release) << num;
}

TEST(Release_spellings, take_two_points_and_three_parts_in_the_build_spelling) {
  // Second and third parts stop at 99: 1.1.100 would otherwise come to 10200, the same number as
  // 1.2.0.
  for (const std::string text :
       {"1.1", "1.1.", "1.1.100", "1.100.1", "1.1.1.1", "1.-1.1", "v1.1.1", "1.1.2x"})
    EXPECT_EQ(release_of_dotted(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tarnwick
