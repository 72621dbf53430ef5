#include "shell/list.hpp"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tarnwick {
namespace {

void replace_all(std::string& text, std::string_view part, std::string_view with = "") {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + with.size())) {
    text.replace(at, part.size(), with);
  }
}

std::string demangled(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> spelled{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free};
  return status == 0 ? spelled.get() : type.name();
}

// As the code writes it, give or take the namespaces.
std::string type_name(const std::type_info& type) {
  // The standard library spells it in full, each in its own way.
  static const std::string string_type = demangled(typeid(std::string));
  std::string name = demangled(type);
  replace_all(name, string_type, "std::string");
  replace_all(name, "tarnwick::");
  replace_all(name, "(anonymous namespace)::");
  replace_all(name, " >", ">");  // as the demangler keeps two closing brackets apart
  return name;
}

}  // namespace

const char* kept_name(std::string_view name) {
  static std::mutex guard;
  static std::set<std::string, std::less<>> names;  // whose letters never move
  const std::scoped_lock lock(guard);
  auto kept = names.find(name);
  if (kept == names.end()) kept = names.emplace(name).first;
  return kept->c_str();
}

void throw_out_of_list(int index, int count, const char* name, const std::type_info& holds) {
  const std::string list = name ? fmt::format("{}, a list", name) : "a list";
  throw std::out_of_range(fmt::format("entry {} asked of {} of {} {}", index, list, count, type_name(holds)));
}

}  // namespace tarnwick
