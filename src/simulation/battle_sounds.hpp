#pragma once

#include <bitset>

#include "simulation/showing.hpp"

namespace tarnwick {

// Gathers the sounds of one pass, so that each is played once however often it was called for.
class Battle_sounds {
 public:
  // Only what happens on the shown floor is heard.
  void raise(Battle_sound sound, const auto& source) {
    if (is_shown(source)) raised_.set(static_cast<std::size_t>(sound));
  }

  // A room that breaks, on any floor, turns the blows that are heard into a crash.
  void note_broken_room() { room_broke_ = true; }

  void play() const;

 private:
  std::bitset<battle_sound_count> raised_;
  bool room_broke_ = false;
};

}  // namespace tarnwick
