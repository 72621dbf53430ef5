/*
 * Joins two sources, the XML change notes and a hand-written list of dates, into one list of
 * releases, newest first, up to the version being built. The tests cover a good join, a date that
 * lies ahead of the build, and a table of faults that must each be refused with a telling message.
 */
#include "releases.hpp"

#include <gmock/gmock.h>

#include <string>

namespace tarnwick::package {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Version current{1, 1, 23};

// Puts the given version elements into a whole document, after a leading entry numbered 1 that
// yields no release in the tests below.
std::string notes_file(const std::string& versions) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><data><version num="1" content="0"/>)" + versions +
         "</data>";
}

TEST(Package_releases, gather_the_notes_of_each_release_newest_first_and_date_the_rest) {
  // The digits after the point go in pairs: 1.0101 is release 1.1.1 and 1.01 is 1.1.0. Two entries
  // with the same number add their notes to one release, in file order.
  const std::string notes = notes_file(R"(<version num="1.0101" content="Research &amp; rooms."/>
      <version num="1.01" content="A first note."/>
      <version num="1.0101" content="Day and night."/>)");
  // Comments, blank lines and repeated spaces are allowed among the dates. Release 1.1.23 has a
  // date but no notes, and is still listed.
  const std::string dates =
      "# by hand\n1.1.0 2026-12-20\n\n1.1.1  2026-12-21  # the first\n1.1.23 2026-12-29\n";

  const auto releases = join_releases(notes, dates, current);
  ASSERT_EQ(releases.size(), 3);
  EXPECT_EQ(releases[0].version, current);
  EXPECT_EQ(releases[0].date, 2026y / December / 29);
  EXPECT_TRUE(releases[0].notes.empty());
  EXPECT_EQ(releases[1].version.text(), "1.1.1");
  EXPECT_THAT(releases[1].notes, ElementsAre("Research & rooms.", "Day and night."));
  EXPECT_EQ(releases[2].version.text(), "1.1.0");
  EXPECT_THAT(releases[2].notes, ElementsAre("A first note."));
}

TEST(Package_releases, a_date_for_a_release_after_the_one_being_built_is_left_for_later) {
  const auto releases = join_releases(notes_file(""), "1.1.23 2026-12-29\n1.1.24 2027-01-05\n", current);
  ASSERT_EQ(releases.size(), 1);
  EXPECT_EQ(releases[0].version, current);
}

TEST(Package_releases, notes_and_dates_that_disagree_stop_the_build_and_say_where) {
  // Each case has one fault, and `said` is the part of the message that names it, so a refusal for
  // another reason fails too.
  const struct {
    std::string notes;
    std::string dates;
    std::string said;
  } cases[] = {
      {R"(<version num="1.0122" content="x"/>)", "1.1.23 2026-12-29", "1.1.22 has change notes but no date"},
      {"", "1.1.22 2026-12-26", "1.1.23 has no date"},
      {R"(<version num="1.0124" content="x"/>)", "1.1.23 2026-12-29\n1.1.24 2027-01-01", "after 1.1.23"},
      {"", "1.1.22 2026-12-30\n1.1.23 2026-12-29", "1.1.23 is dated 2026-12-29, before 2026-12-30"},
      {"", "1.1.23 2026-12-29\n1.1.23 2026-12-30", "line 2: dated twice"},
      {"", "1.1.23 2026-02-30", "\"2026-02-30\" is not a date"},
      {"", "1.1.23\n", "line 1: give a version and a date"},
      {"", "1.1.23 2026-12-29 late", "line 1: give a version and a date"},
      {"", "v1.1.23 2026-12-29", "\"v1.1.23\" is not a version"},
      {R"(<version num="1.1.22" content="x"/>)", "1.1.23 2026-12-29", "\"1.1.22\" is not a release such as"},
      {"<version", "1.1.23 2026-12-29", "not XML"},
  };
  for (const auto& [notes, dates, said] : cases) {
    try {
      join_releases(notes_file(notes), dates, current);
      // Reached when nothing was thrown; it records the failure and lets the remaining cases run.
      ADD_FAILURE() << said << ": was accepted";
    } catch (const Source_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(said));
    }
  }
}

}  // namespace
}  // namespace tarnwick::package
