#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

// The game's own rounding. Every result stops at the ends of `int` instead of overflowing.
namespace tarnwick {

// Drops the fraction, toward zero. What is not a number becomes 0.
inline int to_int(double value) {
  constexpr double lowest = std::numeric_limits<int>::min();
  constexpr double highest = std::numeric_limits<int>::max();
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, lowest, highest));
}

// To the nearest whole number, halves upward: 22.5 gives 23 and -2.5 gives -2.
inline int round_half_up(double value) {
  return to_int(std::floor(value + 0.5));
}

inline int round_up(double value) {
  return to_int(std::ceil(value));
}

// `counter += amount`, saturating.
inline void add_to(int& counter, double amount) {
  counter = to_int(counter + amount);
}

// The number behind a code, for indexing a table or writing a saved game.
template <class Code>
requires std::is_enum_v<Code>
constexpr int number_of(Code code) {
  return static_cast<int>(code);
}

}  // namespace tarnwick
