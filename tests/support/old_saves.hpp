#pragma once

#include <string>

namespace tarnwick {

// The running game as the release `version` would have saved it: without the keys that came later, under
// the old names of the first edition, with five columns before 1.0.7 and, before 1.0.6, without the
// adventurers' later fields. The grid must be 6 by 5 for releases before 1.1.1.
std::string old_save(int version);

}  // namespace tarnwick
