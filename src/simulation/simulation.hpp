#pragma once

#include "simulation/clock.hpp"
#include "simulation/entry.hpp"

namespace tarnwick {

// The running game. Make one for each game that is started or loaded: it holds the few timers that are
// not saved. What happens is told to `events()`.
class Simulation {
 public:
  // Moves everything on by `Main::run_speed`. There is one pass to a tick, at either speed.
  void pass();

 private:
  Entry entry_;
  Clock clock_;
};

// What a broken core costs, once its banner closes: a fifth of every resource, though enough is left to
// start again. Every adventurer is removed too, and the map and the floor selector are told to redraw.
void pay_for_broken_core();

}  // namespace tarnwick
