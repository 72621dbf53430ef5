#pragma once

#include "world/work_devil.hpp"

// How workers move. One that finds its route closed stops short, and is left wanting another.
namespace tarnwick {

// One tick of the walk along `now_dir`.
void walk(db_work_devil& worker);

// Up or down, as `now_dir` says, at once.
void take_stairs(db_work_devil& worker);

// One tick of idling: out to one edge of its area and back, then to the other.
void pace(db_work_devil& worker);

}  // namespace tarnwick
