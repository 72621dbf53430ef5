#pragma once

#include <string>

#include "catalogue/place.hpp"

namespace tarnwick {

struct db_adventurer;
struct db_doggy;
struct db_work_devil;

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

// What one of an area's small bars shows: `value` out of `maximum`, which it may overshoot a little.
struct Gauge {
  enum class Kind {
    hit_points,  // green: of a living monster
    revival,     // yellow: of a dead one
    training,    // blue: of the monster in a training room, alive or dead
    cycle,       // green: of a trap, a lure, an alchemy room or a farm
  };

  Kind kind = Kind::cycle;
  int value = 0;
  int maximum = 0;  // after every bonus and cut

  bool operator==(const Gauge&) const = default;
};

// In the order in which they are played.
enum class Battle_sound {
  fight,          // `Sud::normal_atk_sound`
  trap,           // `trap_sound`
  creature_dead,  // `creature_dead_sound`
  man_dead,       // `man_dead_sound`
  room_atk,       // `room_atk_sound`
  room_break,     // `room_break_sound`
  teleport,       // `teleport_sound`
  recover,        // `manyhappen_sound`
  magic_trap,     // `magic_trap_sound`
};
constexpr int battle_sound_count = 9;

// All that the rules have to tell whoever is watching. Unwatched, a game runs just the same.
//
// Each call comes after the change that it tells of, mostly from the middle of a pass: a watcher may read
// the game but must not change it, and must not keep a record that it is handed. It may hear of a tile or
// a figure that it has not built yet, when a redraw is pending; it then does nothing.
class Game_events {
 public:
  virtual ~Game_events() = default;

  // The dungeon as a whole

  // A notification for the tray.
  virtual void make_new_hint(Hint_kind, const std::string& /*text*/, int /*target*/, Place) {}

  // The shown floor has changed so much that the map must be drawn anew.
  virtual void refresh_map() {}
  // The floors, or their head counts, have: the floor selector must be drawn anew.
  // Both may come many times in a tick; one redraw after the pass serves them all.
  virtual void refresh_floors() {}

  // One adventurer has joined or left `Adv::floor_people_no_arr[floor]`, which may be the surface's.
  virtual void head_count_changed(int /*floor*/) {}
  // The followed adventurer has taken stairs from floor `from` to floor `to`, which is 1 or deeper: show
  // `to` once the pass is over, and scroll the tabs toward it.
  virtual void followed_to_floor(int /*from*/, int /*to*/) {}

  // A room has been finished, or has collapsed, on any floor: `Sud::system_sound`.
  virtual void room_built() {}
  // Adventurers have broken the core: pause, show the banner, and as it closes call `pay_for_broken_core`.
  virtual void core_broken() {}
  // Each sound comes at most once in a pass, however much has happened.
  virtual void battle_sound(Battle_sound) {}

  // The clock

  // The last seconds of the half day have begun: the fade will step down from the music's volume as it is
  // now, whatever the player sets meanwhile.
  virtual void music_fade_began() {}
  // The half day is ending: play the music `steps` below the volume that the fade began from, or silently if
  // that is more.
  virtual void music_faded(int /*steps*/) {}
  // Dusk or dawn, as `Main::daytime_yn` now says: stop the music, put its volume back, start that theme.
  virtual void half_day_began() {}
  // The last thing in that same pass: the game is whole, and is to be saved in the automatic slot.
  virtual void auto_save_due() {}

  // Figures, on the shown floor only
  //
  // A walker stands at the centre of its area, shifted `dist` along `now_dir` if that is a side, or the
  // opposite way while `dir_back_yn`.

  // It has come in, or arrived by stairs: make its figure, under all others.
  virtual void adventurer_appeared(const db_adventurer&) {}
  // It has walked a step or is staying: place the figure. It faces `now_dir` if that is a side, faces down
  // if it stays, and otherwise keeps its facing.
  virtual void adventurer_moved(const db_adventurer&) {}
  // Its `stat` or its `eq` is another: redraw its body and rings.
  virtual void adventurer_changed(const db_adventurer&) {}
  virtual void adventurer_hurt(int /*idd*/) {}    // the red blink
  virtual void adventurer_helped(int /*idd*/) {}  // the green blink
  // It has taken stairs, or has left the roster: remove its figure.
  virtual void adventurer_disappeared(int /*idd*/) {}

  // It has arrived by stairs: make its figure, over all others.
  virtual void worker_appeared(const db_work_devil&) {}
  // Place the figure. It faces `now_dir` if that is a side, and otherwise keeps its facing.
  virtual void worker_moved(const db_work_devil&) {}
  virtual void worker_disappeared(int /*idd*/) {}

  // Areas, on the shown floor only

  // What the tiles are drawn from has changed in a way that the calls below do not tell: once the pass is
  // over, hold each tile against the game and draw anew those that differ. It may come many times in a tick.
  virtual void refresh_tiles() {}

  // `slot` is the `at_order` of a monster or a facility. The kind may differ from the bar's last one.
  // For a tile that is being built, gauges.hpp gives the same readings.
  virtual void gauge_changed(Place, int /*slot*/, Gauge) {}
  // It has died or revived: colour the dot of its `at_order`, if it has one, by `live_yn`.
  virtual void dog_changed(const db_doggy&) {}
  // The cell's `room_hp` has fallen: redraw its bar, and at 0 show it broken.
  virtual void room_struck(Place) {}
  // The item that lay here is gone: remove its icon.
  virtual void item_removed(Place) {}
  // Block number `block`, 1 to 100, of a building site.
  virtual void block_laid(Place, int /*block*/) {}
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
