#include "platform/random.hpp"

#include <cstdint>
#include <random>

namespace tarnwick {
namespace {

std::mt19937_64 engine;

// A unit is a whole number of steps, from 1 to all of them: as many as a double holds exactly.
constexpr int unit_bits = 53;
__extension__ typedef __int128 Wide;
constexpr Wide steps_per_unit = Wide{1} << unit_bits;

// By hand, as the standard's distributions differ between libraries.
std::uint64_t draw() {
  return (engine() >> (64 - unit_bits)) + 1;
}

}  // namespace

void seed_random(std::uint64_t seed) {
  engine.seed(seed);
}

double random_unit() {
  return static_cast<double>(draw()) * 0x1p-53;
}

int random_pick(int count) {
  // ceil(unit × count), in whole numbers: in doubles the product can round down onto a whole number
  // from just above it, and give one face too few.
  const Wide steps = static_cast<Wide>(draw()) * count;
  return static_cast<int>((steps + steps_per_unit - 1) >> unit_bits);
}

bool random_roll(double percent) {
  return random_pick(100) <= percent;
}

}  // namespace tarnwick
