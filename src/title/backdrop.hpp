#pragma once

#include "platform/group.hpp"

namespace tarnwick {

// In the middle of the screen.
Bitmap& add_world_map(Group& group);

// Lays a faint world map under all that a dialog of the title shows.
void add_backdrop(Group& dialog);

}  // namespace tarnwick
