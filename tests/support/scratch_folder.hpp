#pragma once

#include <filesystem>

namespace tarnwick {

// An empty folder that is removed again, with all that is in it.
class Scratch_folder {
 public:
  Scratch_folder();
  ~Scratch_folder();
  Scratch_folder(const Scratch_folder&) = delete;
  Scratch_folder& operator=(const Scratch_folder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tarnwick
