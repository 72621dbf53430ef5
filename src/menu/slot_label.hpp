#pragma once

#include <filesystem>

#include "menu/data.hpp"

namespace tarnwick {

// What the lists show of the slot file at `path`. Only as much of it is unpacked as holds the label: its
// keys stand first in every slot that the game writes, though any order that the loader takes will do
// within the first few megabytes. What the loader would refuse of the label, or of what the lists pass
// over on the way to it, marks the slot as damaged.
Slot_label read_label(const std::filesystem::path& path);

}  // namespace tarnwick
