/*
 * `mkdtemp` writes the unique name into the pattern itself, which then becomes the path. A failure
 * to create throws, while one to remove is ignored, as a destructor must not throw.
 */
#include "support/scratch_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace tarnwick {

Scratch_folder::Scratch_folder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tarnwick-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

Scratch_folder::~Scratch_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tarnwick
