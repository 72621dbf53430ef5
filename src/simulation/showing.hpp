#pragma once

#include "world/dungeon.hpp"
#include "world/events.hpp"
#include "world/gauges.hpp"

// The watcher hears of figures and areas only when they are on the shown floor.
namespace tarnwick {

bool is_shown(const auto& record) {
  return record.at_floor == Dungeon::now_floor;
}

}  // namespace tarnwick
