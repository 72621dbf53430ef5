#include "platform/storage.hpp"

#include <cstdlib>
#include <utility>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

fs::path user_data_folder() {
  // By the XDG rules, a path that is not absolute counts as not set.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home != nullptr && fs::path(data_home).is_absolute()) return fs::path(data_home) / "tarnwick";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local/share/tarnwick";
}

fs::path folder_in_use = user_data_folder();

}  // namespace

const fs::path& storage_folder() {
  return folder_in_use;
}

void set_storage_folder(fs::path folder) {
  folder_in_use = std::move(folder);
}

}  // namespace tarnwick
