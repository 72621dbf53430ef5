/*
 * Settles where a link leads: to the address set at build time or, if that is empty, to the
 * credits page on disk, written as a file URL.
 */
#include "shell/links.hpp"

#include <fmt/core.h>

#include "platform/files.hpp"
#include "platform/host.hpp"
#include "shell/main_state.hpp"

namespace tarnwick {
namespace {

const std::filesystem::path credits_page = "credits/credits.html";

std::string file_url(const std::filesystem::path& file) {
  constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/-._~";
  std::string url = "file://";
  // Made absolute because a file URL has no folder to start from. Bytes outside the plain set are
  // escaped one by one, so a space becomes "%20".
  for (const char byte : std::filesystem::absolute(file).generic_string()) {
    const bool is_plain = plain.find(byte) != std::string_view::npos;
    // Through unsigned char, a byte above 127 stays at two digits instead of turning negative.
    url += is_plain ? std::string{byte} : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return url;
}

}  // namespace

std::string Link::address() const {
  return setting.empty() ? file_url(data_path(credits_page)) : std::string(setting);
}

std::string Link::shown_address() const {
  return setting.empty() ? credits_page.filename().string() : std::string(setting);
}

void Link::open() const {
  host().open_link(address());
}

Link Links::store() {
  switch (Main::platform) {
    case Platform::android: return {build_settings::android_store_link};
    case Platform::ios: return {build_settings::ios_store_link};
    default: return {build_settings::desktop_store_link};
  }
}

}  // namespace tarnwick
