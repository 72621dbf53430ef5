#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A release is spelled in three ways, and turned from one into another only here:
// - "1.1.24", as the build's version, the package and its release dates write it;
// - 10124, one number that compares as releases do, which the code compares and saved games carry in
//   three parts;
// - "1.0124", as the change notes write it: a decimal number whose fraction holds the minor release and
//   the patch in two digits each, so that 1.1.0 may be "1.01".
// The title shows a fourth, "1.01.24". Parts run from 0 to 99, the major release to 9999.
namespace tarnwick {

constexpr int version_number(int major, int minor, int patch) {
  return major * 10000 + minor * 100 + patch;
}

constexpr int major_of(int release) {
  return release / 10000;
}
constexpr int minor_of(int release) {
  return release / 100 % 100;
}
constexpr int patch_of(int release) {
  return release % 100;
}

inline std::string dotted_release(int release) {
  return fmt::format("{}.{}.{}", major_of(release), minor_of(release), patch_of(release));
}

inline std::string notes_release(int release) {
  return fmt::format("{}.{:02}{:02}", major_of(release), minor_of(release), patch_of(release));
}

inline std::string title_release(int release) {
  return fmt::format("{}.{:02}.{:02}", major_of(release), minor_of(release), patch_of(release));
}

namespace release_spelling {

// The number that `digits` spells, if it is one of 1 to `most` digits and nothing else.
inline std::optional<int> digits_of(std::string_view digits, std::size_t most) {
  if (digits.empty() || digits.size() > most) return std::nullopt;
  if (!std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c) != 0; })) return std::nullopt;
  int value = 0;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

}  // namespace release_spelling

// "1.1.24"; nothing for a text that is no release.
inline std::optional<int> release_of_dotted(std::string_view text) {
  using release_spelling::digits_of;
  const std::size_t first = text.find('.');
  const std::size_t second = first == std::string_view::npos ? first : text.find('.', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto major = digits_of(text.substr(0, first), 4);
  const auto minor = digits_of(text.substr(first + 1, second - first - 1), 2);
  const auto patch = digits_of(text.substr(second + 1), 2);
  if (!major || !minor || !patch) return std::nullopt;
  return version_number(*major, *minor, *patch);
}

// "1.0124", or "1.01" for 1.1.0; nothing for a text that is no release.
inline std::optional<int> release_of_notes(std::string_view num) {
  using release_spelling::digits_of;
  const std::size_t point = num.find('.');
  const auto major = digits_of(num.substr(0, point), 4);
  if (!major) return std::nullopt;
  if (point == std::string_view::npos) return version_number(*major, 0, 0);
  std::string fraction(num.substr(point + 1));
  if (fraction.empty() || fraction.size() > 4) return std::nullopt;
  fraction.resize(4, '0');
  const auto minor = digits_of(std::string_view(fraction).substr(0, 2), 2);
  const auto patch = digits_of(std::string_view(fraction).substr(2), 2);
  if (!minor || !patch) return std::nullopt;
  return version_number(*major, *minor, *patch);
}

}  // namespace tarnwick
