#include "platform/host.hpp"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <string>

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
  // The language, the script and the region may each be spelled in any case.
  std::string language(locale.substr(0, locale.find_first_of("_-")));
  std::ranges::transform(language, language.begin(),
                         [](unsigned char letter) { return std::tolower(letter); });
  if (language != "zh") return language;

  // A script, where the code names one, decides; else Taiwan, Hong Kong and Macao write the traditional one.
  std::string rest(locale.substr(language.size()));
  std::ranges::transform(rest, rest.begin(), [](unsigned char letter) { return std::toupper(letter); });
  const auto names = [&rest](std::string_view part) { return rest.find(part) != std::string::npos; };
  const bool traditional =
      names("HANT") ||
      (!names("HANS") && (rest.ends_with("TW") || rest.ends_with("HK") || rest.ends_with("MO")));
  return traditional ? "zh-TW" : "zh-CN";
}

}  // namespace tarnwick
