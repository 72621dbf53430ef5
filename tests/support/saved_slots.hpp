#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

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

// A piece of text, so many times over.
struct Run {
  std::string_view piece;
  std::size_t count = 1;
};
// A slot file of the runs one after another, packed as they are made, so that it may unpack to far more
// than the memory at hand. False if it could not be packed.
bool packed_runs(const std::filesystem::path& path, std::initializer_list<Run> runs);

}  // namespace tarnwick
