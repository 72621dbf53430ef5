#pragma once

#include <string_view>

namespace tarnwick {

// Hands a slot's unpacked JSON to the loader, as the fuzzer and its seeds' replay do. Whatever the loader
// accepts is loaded and played for a few seconds, and must then save as a slot that passes again.
// Returns whether it was accepted; aborts if the game it made is broken.
bool feed_loader(std::string_view json);

}  // namespace tarnwick
