#pragma once

#include <functional>
#include <string>

#include "view/dungeon_mc.hpp"
#include "view/event_click.hpp"
#include "view/floor_mc.hpp"
#include "view/function_a_click.hpp"
#include "view/hint_mc.hpp"
#include "world/events.hpp"

namespace tarnwick {

// The map with all that stands around it, laid out for one size of screen. It watches the rules and
// shows what they report.
class Play_screen : public Group, private Game_events {
 public:
  // What it needs of the parts of the game that come after it.
  struct Services {
    Tool_bar_panels panels;
    std::function<void(Place)> open_area;
    Action auto_save;  // its failure comes later, to `tell_save_failed`
  };

  explicit Play_screen(Services services);

  Function_a_click& tool_bar() { return *tool_bar_; }

  // At the end of each tick: makes the redraws that have been asked for, and announces met goals.
  // `held` says that something held the game on this tick.
  void catch_up(bool held);

  // The notice of a failed auto-save.
  // With what failed: "create the folder: Not a directory".
  void tell_save_failed(const std::string& why);

 private:
  void room_active(Place place);
  void show_floor(int floor);
  void set_trace_location(Place place);
  void show_banner(Event_click::Mode mode);

  // What the rules report (play_screen_events.cpp).
  void make_new_hint(Hint_kind kind, const std::string& text, int target, Place place) override;
  void refresh_map() override { map_stale_ = true; }
  void refresh_floors() override { floors_stale_ = true; }
  void refresh_tiles() override { tiles_stale_ = true; }
  void head_count_changed(int floor) override { floors_->refresh_dots(floor); }
  void followed_to_floor(int from, int to) override {
    followed_from_ = from;
    next_refresh_now_floor_ = to;
  }
  void room_built() override;
  void core_broken() override { show_banner(Event_click::Mode::core_broken); }
  void battle_sound(Battle_sound sound) override;
  void music_fade_began() override;
  void music_faded(int steps) override;
  void half_day_began() override;
  void auto_save_due() override;
  void adventurer_appeared(const db_adventurer& adv) override;
  void adventurer_moved(const db_adventurer& adv) override;
  void adventurer_changed(const db_adventurer& adv) override;
  void adventurer_hurt(int idd) override;
  void adventurer_helped(int idd) override;
  void adventurer_disappeared(int idd) override { map_->remove_adventurer(idd); }
  void worker_appeared(const db_work_devil& worker) override { map_->add_work_devil_mc(worker); }
  void worker_moved(const db_work_devil& worker) override;
  void worker_disappeared(int idd) override { map_->remove_worker(idd); }
  void gauge_changed(Place place, int slot, Gauge gauge) override;
  void dog_changed(const db_doggy& dog) override;
  void room_struck(Place place) override;
  void item_removed(Place place) override;
  void block_laid(Place place, int block) override;

  Services services_;
  Dungeon_mc* map_;
  Floor_mc* floors_;
  Hint_mc* tray_;
  Function_a_click* tool_bar_;

  bool map_stale_ = false;
  bool tiles_stale_ = false;
  bool floors_stale_ = false;
  int followed_from_ = 0;
  int next_refresh_now_floor_ = 0;  // where the followed adventurer has gone, or 0
  bool banner_up_ = false;
};

}  // namespace tarnwick
