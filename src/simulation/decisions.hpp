#pragma once

#include "world/adv.hpp"

namespace tarnwick {

// An adventurer at the centre of an area chooses its next `now_dir`.
void decide(db_adventurer& adv);

}  // namespace tarnwick
