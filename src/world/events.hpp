#pragma once

#include <string>

#include "catalogue/place.hpp"

namespace tarnwick {

// The kinds of notification, and what the target of each is.
enum class Hint_kind {
  plain,
  lack_of_food,
  item_dropped,    // an item
  item_stolen,     // an item
  new_profession,  // a profession
  room_destroyed,  // a room kind
  invasion,        // a wave or dwarves; no target
  room_collapsed,
};

// All that the rules have to tell whoever is watching. Unwatched, a game runs just the same.
class Game_events {
 public:
  virtual ~Game_events() = default;

  // A notification for the tray.
  virtual void make_new_hint(Hint_kind, const std::string& /*text*/, int /*target*/, Place) {}

  // The shown floor has changed so much that the map must be drawn anew.
  virtual void refresh_map() {}
  // The floors, or their head counts, have: the floor selector must be drawn anew.
  virtual void refresh_floors() {}
};

// The current watcher.
Game_events& events();

// Makes `watcher` the one that `events()` gives, for as long as this lives.
class Watching {
 public:
  explicit Watching(Game_events& watcher);
  ~Watching();
  Watching(const Watching&) = delete;
  Watching& operator=(const Watching&) = delete;

 private:
  Game_events* watcher_;
};

}  // namespace tarnwick
