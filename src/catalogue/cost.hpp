#pragma once

#include <cstdint>

namespace tarnwick {

// A price in the three resources that buy things.
struct Cost {
  int bone = 0;
  int soul = 0;
  int resentment = 0;

  bool affordable() const;
  // Takes the price from the player if all of it is there, and says whether it did.
  bool try_pay() const;
  void refund() const;

  // Each amount times `factor` / `divisor`, worked out exactly and rounded.
  Cost times(std::int64_t factor, std::int64_t divisor = 1) const;
  // Each amount less `percent` of it, and never below 0.
  Cost cut(int percent) const;

  friend bool operator==(const Cost&, const Cost&) = default;
};

// `percent` of `value`, rounded.
int percent_of(int value, std::int64_t percent);

// `ticks` less `percent` of them, and never below 1.
int cut_period(int ticks, int percent);

}  // namespace tarnwick
