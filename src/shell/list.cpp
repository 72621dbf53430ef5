#include "shell/list.hpp"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>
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

// As the code writes it, give or take the namespaces.
std::string type_name(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> spelled{
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free};
  std::string name = status == 0 ? spelled.get() : type.name();
  replace_all(name, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
              "std::string");
  replace_all(name, "tarnwick::");
  replace_all(name, "(anonymous namespace)::");
  return name;
}

}  // namespace

void throw_out_of_list(int index, int count, const char* name, const std::type_info& holds) {
  const std::string list = name ? fmt::format("{}, a list", name) : "a list";
  throw std::out_of_range(fmt::format("entry {} asked of {} of {} {}", index, list, count, type_name(holds)));
}

}  // namespace tarnwick
