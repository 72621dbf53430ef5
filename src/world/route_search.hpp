#pragma once

#include "catalogue/place.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {

// Route searches that share one look at the grid, so the grid must not change while this lives.
//
// What a failed search could reach is remembered until the dungeon's passages change. Asking again, on
// every tick, for a site that cannot be reached thus costs next to nothing. Making one costs nothing.
class Route_search {
 public:
  // Gives `worker` the cheapest route to `target`. If there is none, or the worker already stands there,
  // its route is left alone and the answer is false.
  bool judge_route(db_work_devil& worker, Place target);

 private:
  bool surveyed_ = false;
};

}  // namespace tarnwick
