#include "simulation/simulation.hpp"

#include <algorithm>

#include "shell/arithmetic.hpp"
#include "simulation/adventurers.hpp"
#include "simulation/departure.hpp"
#include "simulation/facility_upkeep.hpp"
#include "simulation/monster_upkeep.hpp"
#include "simulation/workers.hpp"

namespace tarnwick {

// The order matters: each phase sees what those before it have changed, and pays from what they have left.
void Simulation::pass() {
  Battle_sounds sounds;
  tend_monsters();
  run_facilities();
  tend_dogs();
  run_workers();
  move_adventurers(sounds);
  remove_departed();
  sounds.play();
  entry_.advance();
  clock_.advance();
}

void pay_for_broken_core() {
  constexpr double lost_share = 0.2;
  constexpr Slots<int, resource_count> least_left{{1000, 100, 20, 0, 50}};
  for (int number = 1; number <= resource_count; ++number) {
    const auto resource = static_cast<Resource>(number);
    const int amount = Main::get_r_value(resource);
    Main::set_r_value(resource, std::max(round_half_up(amount - lost_share * amount), least_left[resource]));
  }
  Adv::clear_adv();
  events().refresh_map();
  events().refresh_floors();
}

}  // namespace tarnwick
