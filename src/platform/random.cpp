#include "platform/random.hpp"

#include <cmath>
#include <random>

namespace tarnwick {
namespace {

std::mt19937_64 engine;

}  // namespace

void seed_random(std::uint64_t seed) {
  engine.seed(seed);
}

double random_unit() {
  // By hand, as the standard's distributions differ between libraries. A double holds 53 bits.
  return static_cast<double>((engine() >> 11) + 1) * 0x1p-53;
}

int random_pick(int count) {
  return static_cast<int>(std::ceil(random_unit() * count));
}

bool random_roll(double percent) {
  return random_pick(100) <= percent;
}

}  // namespace tarnwick
