/*
 * Turns two texts, the change notes in XML and the dates in plain lines, into one list of
 * releases. Both are first read into maps keyed by `Version`, whose order is numeric, so the join
 * can walk the dates from oldest to newest, compare neighbours, and reverse the list at the end. A
 * fault in either text is thrown as a `Source_error`, which gains its context on the way up: the
 * row from the dates' parser, the two paths from `read_releases`.
 */
#include "releases.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <utility>

#include "shell/release.hpp"

namespace tarnwick::package {
namespace {

// The result of `from_chars` is not looked at, so text without leading digits gives 0. The
// caller's pattern has let only digits through.
int number(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

Version parts_of(int release) {
  return {major_of(release), minor_of(release), patch_of(release)};
}

std::chrono::year_month_day parse_date(std::string_view text) {
  static const std::regex shape(R"((\d{4})-(\d{2})-(\d{2}))");
  std::match_results<std::string_view::const_iterator> parts;
  if (std::regex_match(text.begin(), text.end(), parts, shape)) {
    // The pattern checks only the shape: 2026-02-30 matches it, fails `ok()`, and falls through to
    // the same error as a text of another shape.
    const std::chrono::year_month_day date{std::chrono::year(number(parts[1].str())),
                                           std::chrono::month(number(parts[2].str())),
                                           std::chrono::day(number(parts[3].str()))};
    if (date.ok()) return date;
  }
  throw Source_error(fmt::format("\"{}\" is not a date such as 2026-12-26", text));
}

// The notes by release, in the order written. The file's first element is a placeholder, as in the game.
std::map<Version, std::vector<std::string>> notes_by_release(std::string_view xml) {
  pugi::xml_document document;
  const auto parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) throw Source_error(fmt::format("the change notes are not XML: {}", parsed.description()));

  std::map<Version, std::vector<std::string>> notes;
  bool placeholder = true;
  for (const pugi::xml_node& element : document.child("data").children("version")) {
    // `exchange` gives true for the first element alone, which is skipped before its number is
    // parsed.
    if (std::exchange(placeholder, false)) continue;
    const Version version = parse_notes_number(element.attribute("num").value());
    // Elements with the same number add to one list, so a release may have several notes.
    notes[version].emplace_back(element.attribute("content").value());
  }
  return notes;
}

std::map<Version, std::chrono::year_month_day> dates_by_release(std::string_view text) {
  std::map<Version, std::chrono::year_month_day> dates;
  std::istringstream lines{std::string(text)};
  int row = 0;
  for (std::string line; std::getline(lines, line);) {
    ++row;
    // Without a `#`, `find` gives `npos` and the whole line is kept.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string version;
    std::string date;
    std::string extra;
    // A blank line, or one with only a comment, is skipped after `row` has counted it, so the
    // numbers in errors match the file.
    if (!(words >> version)) continue;
    try {
      // A missing date and a third word are refused alike.
      if (!(words >> date) || words >> extra)
        throw Source_error("give a version and a date, such as 1.1.22 2026-12-26");
      // `emplace` leaves an existing entry as it is and reports false, which shows up a version
      // listed twice.
      if (!dates.emplace(parse_version(version), parse_date(date)).second) throw Source_error("dated twice");
    } catch (const Source_error& error) {
      throw Source_error(fmt::format("release dates, line {}: {}", row, error.what()));
    }
  }
  return dates;
}

}  // namespace

std::string iso_date(std::chrono::year_month_day date) {
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

std::string Version::text() const {
  return dotted_release(version_number(major, minor, patch));
}

Version parse_version(std::string_view text) {
  const auto release = release_of_dotted(text);
  if (!release) throw Source_error(fmt::format("\"{}\" is not a version such as 1.1.22", text));
  return parts_of(*release);
}

Version parse_notes_number(std::string_view num) {
  const auto release = release_of_notes(num);
  if (!release)
    throw Source_error(fmt::format("the change notes' \"{}\" is not a release such as 1.0122", num));
  return parts_of(*release);
}

std::vector<Release> join_releases(std::string_view notes_xml, std::string_view dates, Version current) {
  const auto notes = notes_by_release(notes_xml);
  const auto dated = dates_by_release(dates);

  // Notes beyond `current` are an error, whereas dates beyond it are just passed over below.
  for (const auto& [version, _] : notes) {
    if (current < version) {
      throw Source_error(fmt::format("the change notes tell of {}, after {}, the version being built",
                                     version.text(), current.text()));
    }
    if (!dated.contains(version)) {
      throw Source_error(fmt::format("release {} has change notes but no date", version.text()));
    }
  }
  // With this, the list below cannot be empty, and its first entry once reversed is `current`
  // itself.
  if (!dated.contains(current)) throw Source_error(fmt::format("release {} has no date", current.text()));

  std::vector<Release> releases;
  for (const auto& [version, date] : dated) {
    if (current < version) continue;
    // Versions rise here, so dates must not fall: 1.1.21 on 2026-03-05 and then 1.1.22 on
    // 2026-03-01 throws. Two releases on one day pass.
    if (!releases.empty() && date < releases.back().date) {
      throw Source_error(fmt::format("release {} is dated {}, before {} of release {}", version.text(),
                                     iso_date(date), iso_date(releases.back().date),
                                     releases.back().version.text()));
    }
    const auto found = notes.find(version);
    // A release that is dated but has no notes is kept, with an empty list.
    releases.push_back({version, date, found != notes.end() ? found->second : std::vector<std::string>{}});
  }
  std::ranges::reverse(releases);
  return releases;
}

std::vector<Release> read_releases(const std::filesystem::path& notes, const std::filesystem::path& dates,
                                   Version current) {
  try {
    return join_releases(read_file(notes), read_file(dates), current);
  } catch (const Source_error& error) {
    throw Source_error(fmt::format("{} (the change notes are {}, the release dates {})", error.what(),
                                   notes.string(), dates.string()));
  }
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(file), {});
  // A file that did not open reads as empty text, so this check is what tells it from a file that
  // is really empty.
  if (file.bad() || !file.is_open()) throw Source_error(fmt::format("cannot read {}", path.string()));
  return text;
}

}  // namespace tarnwick::package
