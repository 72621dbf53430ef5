/*
 * Walks the raised sounds in enum order and sends each out once, with `room_break` replacing
 * `room_atk` if a room broke.
 */
#include "simulation/battle_sounds.hpp"

namespace tarnwick {

void Battle_sounds::play() const {
  for (std::size_t index = 0; index < raised_.size(); ++index) {
    if (!raised_[index]) continue;
    const auto sound = static_cast<Battle_sound>(index);
    events().battle_sound(sound == Battle_sound::room_atk && room_broke_ ? Battle_sound::room_break : sound);
  }
}

}  // namespace tarnwick
