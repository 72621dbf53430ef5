/*
 * Pins down the texts that a Debian package carries: a changelog made from the list of releases, a
 * description made from the readme, and the word wrapping checked by itself. Whole strings are
 * compared, so a changed indent, blank line or date form fails here.
 */
#include "debian.hpp"

#include <gmock/gmock.h>

namespace tarnwick::package {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

TEST(Debian_changelog, has_an_entry_for_each_release_with_its_weekday_and_the_notes_wrapped) {
  // The first release has no notes and so gets the fixed sentence. The second falls on a leap day,
  // and its long note breaks after 72 characters, indent included, with the rest set under the
  // text and not under the star.
  const std::vector<Release> releases{
      {.version = {1, 1, 23}, .date = 2026y / December / 29},
      {.version = {1, 1, 4},
       .date = 2024y / February / 29,
       .notes =
           {"A wave of adventurers may arrive at dawn.",
            "The limit on adventurers counts only ordinary visitors, not waves or dwarves, and no others."}},
  };
  EXPECT_EQ(debian_changelog(releases, "A Packager <a@example.org>"),
            "tarnwick (1.1.23) unstable; urgency=medium\n"
            "\n"
            "  * No change notes for this release.\n"
            "\n"
            " -- A Packager <a@example.org>  Tue, 29 Dec 2026 00:00:00 +0000\n"
            "\n"
            "tarnwick (1.1.4) unstable; urgency=medium\n"
            "\n"
            "  * A wave of adventurers may arrive at dawn.\n"
            "  * The limit on adventurers counts only ordinary visitors, not waves or\n"
            "    dwarves, and no others.\n"
            "\n"
            " -- A Packager <a@example.org>  Thu, 29 Feb 2024 00:00:00 +0000\n");
}

TEST(Debian_description, is_the_summary_then_lines_that_leave_room_for_the_indent) {
  const Readme readme{.summary = "Single-player dungeon-management game",
                      .description =
                          "You are the new lord of a dungeon: dig out its floors, build rooms, make "
                          "monsters and set them to guard, arm traps and kennels."};
  EXPECT_EQ(debian_description(readme),
            "Single-player dungeon-management game\n"
            "You are the new lord of a dungeon: dig out its floors, build rooms, make\n"
            "monsters and set them to guard, arm traps and kennels.");
}

TEST(Wrap, breaks_between_words_and_lets_a_long_word_stand_alone) {
  // The width counts the prefix: "* one two" is just 9 characters, so "three" moves to a line with
  // the second prefix.
  EXPECT_THAT(wrap("one two three", 9, "* ", "  "), ElementsAre("* one two", "  three"));
  EXPECT_THAT(wrap("unbreakable word", 6, "", ""), ElementsAre("unbreakable", "word"));
  // An empty text still gives one line, the bare first prefix, not an empty list.
  EXPECT_THAT(wrap("", 6, "* ", ""), ElementsAre("* "));
}

}  // namespace
}  // namespace tarnwick::package
