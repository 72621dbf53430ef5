#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// The game's releases as its change notes tell them, for the changelog and the software centres.
namespace tarnwick::package {

// A fault in one of the files that the package's texts are made from.
class Source_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Version {
  int major = 0;
  int minor = 0;
  int patch = 0;

  bool operator==(const Version&) const = default;
  bool operator<(const Version& other) const {
    return std::tie(major, minor, patch) < std::tie(other.major, other.minor, other.patch);
  }
  std::string text() const;  // "1.1.22"
};

// "2026-12-26".
std::string iso_date(std::chrono::year_month_day date);

// "1.1.22"; anything else is a Source_error.
Version parse_version(std::string_view text);

// The change notes write release 1.1.22 as "1.0122", and 1.1.0 may be "1.01".
Version parse_notes_number(std::string_view num);

struct Release {
  Version version;
  std::chrono::year_month_day date;
  std::vector<std::string> notes;  // as the player reads them, in the order written
};

// Joins the change notes (the text of update/update_en.xml) to the release dates (lines of "1.1.22
// 2026-12-26"; # starts a comment) and gives the releases up to `current`, newest first. Every release
// that has notes, and `current` itself, must have a date, and a later release never an earlier one.
std::vector<Release> join_releases(std::string_view notes_xml, std::string_view dates, Version current);

// The same, from the two files.
std::vector<Release> read_releases(const std::filesystem::path& notes, const std::filesystem::path& dates,
                                   Version current);

// Reads a whole file; one that cannot be read is a Source_error.
std::string read_file(const std::filesystem::path& path);

}  // namespace tarnwick::package
