#include "platform/host.hpp"

#include <cassert>

namespace tarnwick {
namespace {

Host* current_host = nullptr;

}  // namespace

Host::Host() {
  assert(current_host == nullptr);
  current_host = this;
}

Host::~Host() {
  current_host = nullptr;
}

Host& host() {
  assert(current_host != nullptr);
  return *current_host;
}

std::string language_code(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
  if (language != "zh") return std::string(language);

  const bool traditional = locale.ends_with("TW") || locale.ends_with("HK") || locale.ends_with("MO");
  return traditional ? "zh-TW" : "zh-CN";
}

}  // namespace tarnwick
