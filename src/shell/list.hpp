#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tarnwick {

// Says which entry was asked of how long a list, the list's name where it has one, and what it holds.
[[noreturn]] void throw_out_of_list(int index, int count, const char* name, const std::type_info& holds);
// One lasting copy of each name that a list has been given, however it was spelled.
const char* kept_name(std::string_view name);

// A list counted from 1, as every catalogue and roster is: 0 is left free to mean "none".
// It is indexed by a number or a code, and throws std::out_of_range on one that it does not hold. A list
// that must keep pace with a catalogue is named where it is made, so that the error says which one fell
// behind; copies carry the name along.
template <class T>
class List {
 public:
  using value_type = T;

  List() = default;
  List(std::initializer_list<T> entries) : entries_(entries) {}
  explicit List(int count, const T& value = T{}) : entries_(static_cast<std::size_t>(count), value) {}

  List&& named(std::string_view name) && {
    name_ = kept_name(name);
    return std::move(*this);
  }

  int count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  bool has(int index) const { return index >= 1 && index <= count(); }

  decltype(auto) operator[](int index) { return entries_[offset(index)]; }
  decltype(auto) operator[](int index) const { return entries_[offset(index)]; }

  template <class Code, class = std::enable_if_t<std::is_enum_v<Code>>>
  decltype(auto) operator[](Code code) {
    return (*this)[static_cast<int>(code)];
  }
  template <class Code, class = std::enable_if_t<std::is_enum_v<Code>>>
  decltype(auto) operator[](Code code) const {
    return (*this)[static_cast<int>(code)];
  }

  decltype(auto) last() { return (*this)[count()]; }
  decltype(auto) last() const { return (*this)[count()]; }

  // The index of the first entry that passes `test`, or 0.
  int find(auto test) const {
    const auto found = std::find_if(begin(), end(), test);
    return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
  }

  decltype(auto) push(T entry) { return entries_.emplace_back(std::move(entry)); }
  void remove(int index) { entries_.erase(begin() + static_cast<std::ptrdiff_t>(offset(index))); }
  void remove_if(auto test) { std::erase_if(entries_, test); }
  void resize(int count) { entries_.resize(static_cast<std::size_t>(count)); }
  void clear() { entries_.clear(); }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const List& a, const List& b) { return a.entries_ == b.entries_; }

 private:
  std::size_t offset(int index) const {
    if (!has(index)) throw_out_of_list(index, count(), name_, typeid(T));
    return static_cast<std::size_t>(index) - 1;
  }

  std::vector<T> entries_;
  const char* name_ = nullptr;  // from kept_name
};

}  // namespace tarnwick
