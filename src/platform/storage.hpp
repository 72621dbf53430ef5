#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

// The folder that holds the saved games: the user's data folder, unless another has been set.
const std::filesystem::path& storage_folder();
void set_storage_folder(std::filesystem::path folder);

// Replaces the file whole or not at all: the bytes go to a file beside it, which is synced and then
// renamed over it. On any failure the old file is left as it was, and the answer is false.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes);

enum class Read_result { read, absent, failed };

// Reads a whole file that is at most `limit` bytes long; a longer one fails.
Read_result read_file(const std::filesystem::path& path, std::size_t limit, std::string& bytes);

}  // namespace tarnwick
