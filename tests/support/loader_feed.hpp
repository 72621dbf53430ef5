#pragma once

#include <string_view>

namespace tarnwick {

// Hands a slot's unpacked JSON to the loader, as the fuzzer and its seeds' replay do. Whatever the loader
// accepts is loaded and played at double speed across a dusk and a dawn: its books must balance after
// every pass, and the auto-save of each dusk and dawn and a save at the end must pass the loader again.
// Returns whether it was accepted; aborts if the game it made is broken.
bool feed_loader(std::string_view json);

}  // namespace tarnwick
