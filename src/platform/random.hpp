#pragma once

#include <cstdint>

namespace tarnwick {

// Restarts the game's one source of chance: the same seed gives the same numbers on every machine.
void seed_random(std::uint64_t seed);

// Uniform in (0, 1]. Never 0, so that rounding a multiple of it up never gives 0.
double random_unit();

// Uniform in 1 to `count`: a pick from a one-based list, or a die with that many faces.
int random_pick(int count);

// True `percent` times in a hundred.
bool random_roll(double percent);

}  // namespace tarnwick
