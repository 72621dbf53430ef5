#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

// The game's own rounding. Every result that would pass an end of `int` stops there instead.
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

// A product and quotient of whole numbers, kept exact so that a half or a whole lands where the
// mathematics puts it: in doubles, 17.5 can come out as 17.4999… and 7 as 7.000…1. Built up in the order
// of the formula, `Exact{a} * a / (a + d) * (100 + bonus) / 100`.
//
// It is exact while the numerator stays within ±(2^127 − 1), which any two factors of 64 bits keep, and
// the denominator below 2^127. A step that would pass that stops at the end in its sign, and the result
// is then still the right end of `int64_t` (and so of `int`) as long as all the divisors of the chain
// multiply to less than 2^63: the value is beyond 2^127 / 2^63 for good. Past that the result is not to
// be trusted. Every formula of the game divides by constants and by one sum of a few `int`s at most.
class Exact {
 public:
  constexpr explicit Exact(std::int64_t whole) : numerator_(whole) {}

  Exact operator*(std::int64_t factor) const { return {times(numerator_, factor), denominator_}; }
  // Over 0 is an endless amount, as in doubles, and 0 over 0 is 0.
  Exact operator/(std::int64_t divisor) const {
    const Wide sign = divisor < 0 ? -1 : 1;
    return {numerator_ * sign, times(denominator_, divisor) * sign};
  }

  // Each saturates at ±`INT64_MAX`, so that its sign can be turned.
  std::int64_t rounded() const {
    const auto [quotient, left] = divided();
    return whole(left != 0 && left >= denominator_ - left ? quotient + 1 : quotient);
  }
  std::int64_t rounded_up() const {
    const auto [quotient, left] = divided();
    return whole(left != 0 ? quotient + 1 : quotient);
  }
  std::int64_t rounded_down() const { return whole(divided().quotient); }

 private:
  __extension__ typedef __int128 Wide;
  // 2^127 - 1; the other end is -widest, so that a sign can always be turned.
  static constexpr Wide widest = (Wide{1} << 126) - 1 + (Wide{1} << 126);

  // Toward -∞, leaving from 0 to below the denominator.
  struct Division {
    Wide quotient;
    Wide left;
  };

  constexpr Exact(Wide numerator, Wide denominator) : numerator_(numerator), denominator_(denominator) {}

  static Wide times(Wide value, Wide factor) {
    Wide product = 0;
    if (__builtin_mul_overflow(value, factor, &product) || product < -widest) {
      return (value < 0) == (factor < 0) ? widest : -widest;
    }
    return product;
  }

  Division divided() const {
    if (denominator_ == 0) return {numerator_ > 0 ? widest : numerator_ < 0 ? -widest : 0, 0};
    Division division{numerator_ / denominator_, numerator_ % denominator_};
    if (division.left < 0) {
      --division.quotient;
      division.left += denominator_;
    }
    return division;
  }

  static std::int64_t whole(Wide value) {
    constexpr Wide highest = std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::clamp(value, -highest, highest));
  }

  Wide numerator_;
  Wide denominator_ = 1;  // never below 0
};

// A whole number of any width, stopped at the ends of `int`.
template <std::integral Whole>
constexpr int to_int(Whole value) {
  using Limits = std::numeric_limits<int>;
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<int>(value);
}

inline int round_half_up(const Exact& value) {
  return to_int(value.rounded());
}

inline int round_up(const Exact& value) {
  return to_int(value.rounded_up());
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
