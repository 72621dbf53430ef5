#pragma once

#include <string_view>

namespace tarnwick {

// Hands a slot's unpacked JSON to the loader. Whatever the loader accepts is loaded, and must balance its
// books and pass the check that a save runs before the first pass; then it is played at double speed
// across a dusk and a dawn: its books must balance after every pass, and the auto-save of each dusk and
// dawn and a save at the end must pass that check too. Returns whether it was accepted; aborts if the
// game it made is broken.
bool feed_loader(std::string_view json);

// The same for the bytes of a slot file, or for JSON that it packs first, laid in a folder of its own: the
// whole way that a slot takes, from the label that the lists read to the check of a load. A slot that
// loads must also be listed under its game's label.
bool feed_slot_file(std::string_view bytes);

}  // namespace tarnwick
