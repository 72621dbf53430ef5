#pragma once

#include <array>
#include <cstddef>

#include "shell/list.hpp"

namespace tarnwick {

// A `List` of fixed length that needs no memory of its own: counted from 1, and bounds-checked.
template <class T, int Count>
struct Slots {
  using value_type = T;

  std::array<T, Count> entries{};

  static constexpr int count() { return Count; }

  // `index` is a number or a code.
  T& operator[](auto index) { return entries[offset(static_cast<int>(index))]; }
  const T& operator[](auto index) const { return entries[offset(static_cast<int>(index))]; }

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  friend bool operator==(const Slots&, const Slots&) = default;

 private:
  static std::size_t offset(int index) {
    if (index < 1 || index > Count) throw_out_of_list(index, Count, nullptr, typeid(T));
    return static_cast<std::size_t>(index) - 1;
  }
};

}  // namespace tarnwick
