/*
 * Lays out a Debian changelog and a package description as strings, leaving the writing of files
 * to its callers. Both send their prose through the same greedy word wrapper: the changelog gives
 * it a bullet and a hanging indent, the description empty prefixes and one column less.
 */
#include "debian.hpp"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <sstream>

namespace tarnwick::package {
namespace {

constexpr std::size_t line_width = 80;  // Debian's tools read no wider

// As RFC 5322 writes it, at midnight UTC: "Sat, 26 Dec 2026 00:00:00 +0000".
std::string mail_date(std::chrono::year_month_day date) {
  static constexpr std::array<const char*, 7> days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Weekdays encode Sunday as 0, which is why the table starts there. Months count from 1, so
  // December, 12, needs index 11.
  const std::chrono::weekday day{std::chrono::sys_days(date)};
  return fmt::format("{}, {:02} {} {} 00:00:00 +0000", days[day.c_encoding()],
                     static_cast<unsigned>(date.day()), months[static_cast<unsigned>(date.month()) - 1],
                     static_cast<int>(date.year()));
}

}  // namespace

std::vector<std::string> wrap(std::string_view text, std::size_t width, std::string_view first,
                              std::string_view rest) {
  std::vector<std::string> lines{std::string(first)};
  // Tells a line's words from its prefix: a prefix makes the line non-empty, yet the first word
  // after it takes no joining space.
  bool line_has_words = false;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    // The 1 is the joining space. At width 10, "  * abcd" takes 8, so "ef" would make 11 and
    // starts a new line. A word too long for any line is kept whole and runs past the width.
    if (line_has_words && lines.back().size() + 1 + word.size() > width) {
      lines.emplace_back(rest);
      line_has_words = false;
    }
    lines.back() += (line_has_words ? " " : "") + word;
    line_has_words = true;
  }
  return lines;
}

std::string debian_changelog(const std::vector<Release>& releases, std::string_view maintainer) {
  std::string changelog;
  for (const Release& release : releases) {
    changelog += fmt::format("tarnwick ({}) unstable; urgency=medium\n\n", release.version.text());
    const std::vector<std::string> notes =
        release.notes.empty() ? std::vector<std::string>{"No change notes for this release."} : release.notes;
    for (const std::string& note : notes) {
      for (const std::string& line : wrap(note, line_width, "  * ", "    ")) changelog += line + "\n";
    }
    changelog += fmt::format("\n -- {}  {}\n\n", maintainer, mail_date(release.date));
  }
  // Without releases the string is empty, and pop_back on an empty string is undefined.
  if (!changelog.empty()) changelog.pop_back();  // no empty line at the end
  return changelog;
}

std::string debian_description(const Readme& readme) {
  std::string description = readme.summary;
  for (const std::string& line : wrap(readme.description, line_width - 1, "", "")) description += "\n" + line;
  return description;
}

}  // namespace tarnwick::package
