#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menu/rapidjson.hpp"
#include "support/scratch_folder.hpp"

namespace tarnwick {

// Saved games go to a folder of the test's own, and no slot is known at the start.
class Slot_folder : public testing::Test {
 protected:
  Slot_folder();
  ~Slot_folder() override;

  Scratch_folder folder;

 private:
  std::filesystem::path before_;
};

// While it lives, no file can grow past 16 bytes, as on a full disk; a write that tries fails.
class Full_disk {
 public:
  Full_disk();
  Full_disk(const Full_disk&) = delete;
  Full_disk& operator=(const Full_disk&) = delete;
  ~Full_disk();

 private:
  unsigned long long before_;
};

std::string file_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::string& bytes);

// The running game as a slot would hold it, to be changed at will.
rapidjson::Document state_document();
std::string to_json(const rapidjson::Value& value);
// Packs it into slot `slot`, as a save would.
void write_slot(int slot, const std::string& json);

}  // namespace tarnwick
