#pragma once

#include <filesystem>

namespace tarnwick {

// The folder that holds the saved games: the user's data folder, unless another has been set.
const std::filesystem::path& storage_folder();
void set_storage_folder(std::filesystem::path folder);

}  // namespace tarnwick
