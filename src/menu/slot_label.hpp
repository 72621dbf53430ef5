#pragma once

#include <filesystem>

#include "menu/data.hpp"

namespace tarnwick {

// What the lists show of the slot file at `path`. Only as much of it is unpacked as holds the label: its
// keys stand first in every slot that the game writes, though any order that the loader takes will do.
Slot_label read_label(const std::filesystem::path& path);

}  // namespace tarnwick
