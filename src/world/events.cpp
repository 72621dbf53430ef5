#include "world/events.hpp"

#include <vector>

namespace tarnwick {
namespace {

// The newest is the current one. They may leave in any order: a new screen can be made before the old goes.
std::vector<Game_events*> watchers;

}  // namespace

Game_events& events() {
  static Game_events nobody;
  return watchers.empty() ? nobody : *watchers.back();
}

Watching::Watching(Game_events& watcher) : watcher_(&watcher) {
  watchers.push_back(watcher_);
}

Watching::~Watching() {
  std::erase(watchers, watcher_);
}

}  // namespace tarnwick
