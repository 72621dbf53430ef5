#pragma once

#include "shell/build_settings.hpp"
#include "shell/list.hpp"
#include "shell/release.hpp"

namespace tarnwick {

enum class Platform { desktop = 1, android = 2, ios = 3 };

enum class Resource { bone = 1, soul, resentment, research_point, food };
constexpr int resource_count = 5;

enum class Goal {
  none,
  reputation,
  force,
  adv_kill,
  adv_escape,
  trapping,
  doggy_dead,
  monster_create,
  bone_collect,
  soul_collect,
  resentment_collect,
  rp_collect,
  food_collect,
  room_build,
};
constexpr int goal_slot_count = 3;

enum class Goal_stat { open, met, announced };

// The entries of `Main::sp_event_arr` that are in use: things that happen once in a game.
enum class Special_event {
  synthesis_explained = 4,
  promotion_explained = 5,
  first_level_up = 12,
  first_level_30 = 15,
  rate_prompt_stage = 16,  // counts the prompts shown, 0 to 3
  first_drop = 17,
};

// The state of the game that no model owns: clock, resources, goals, one-time events, settings.
struct Main {
  // The build.
  static inline Platform platform = Platform{build_settings::platform};
  static inline bool version_test_yn = build_settings::version_test_yn;
  static constexpr int version_num_1 = build_settings::version_major;
  static constexpr int version_num_2 = build_settings::version_minor;
  static constexpr int version_num_3 = build_settings::version_patch;

  // The release that wrote the game last loaded.
  static inline int last_version_num_1 = 1;
  static inline int last_version_num_2 = 0;
  static inline int last_version_num_3 = 0;

  // The screen and one area of the map, in layout units.
  static inline int s_width = 800;
  static inline int s_height = 450;
  static constexpr int room_width = 100;
  static constexpr int room_height = 70;

  // Time, in ticks.
  static constexpr int fps_num = 24;
  static constexpr int speed_x_adj = 24;  // ticks in a second of tuning
  static constexpr int game_timer_block = speed_x_adj * 60;
  static constexpr int game_timer_day = 8 * game_timer_block;
  static inline bool speed_run_yn = false;  // the player has not paused the game
  static inline int run_speed = 1;          // how far a pass of the simulation moves every timer: 1 or 2
  static inline int game_timer = 0;         // into the current day
  static inline int game_day = 1;
  static inline bool daytime_yn = true;

  // Resources, and the counts of rooms and monsters, are stored with `key` added.
  static constexpr int key = 7919;
  static constexpr int max_resource = 999'999'999;
  static inline List<int> resource_arr;

  // Difficulty: the level chosen, 1 to 6, and the adventurers' strength that follows from it.
  static inline int game_level = 2;
  static inline double adv_adj_num = 0;

  // Reputation.
  static constexpr int eq_reputation = 10;   // for each star of a placed item
  static constexpr int adv_count_num = 10;   // that draws one more adventurer a day
  static inline int now_eq_reputation = 0;   // from placed items
  static inline int now_ad_reputation = 0;   // from research
  static inline int highest_reputation = 0;  // these two last over every game of this run
  static inline int highest_force = 0;

  // Goals, and the counters that they measure.
  static constexpr int game_goal_num = 13;
  static inline List<Goal> game_goal_arr;
  static inline List<int> game_goal_num_arr;
  static inline Goal_stat make_goal_stat = Goal_stat::open;
  static inline int adv_kills = 0;
  static inline int adv_escape = 0;
  static inline int trap_trigger = 0;
  static inline int doggy_dead = 0;
  static inline int monster_create = 0;
  static inline int bone_collect = 0;
  static inline int soul_collect = 0;
  static inline int resentment_collect = 0;
  static inline int rp_collect = 0;
  static inline int food_collect = 0;
  static constexpr int starting_room_build_num = 7;  // the rooms of the starting layout
  static inline int room_build_num = 0;

  // One-time events: 0 until they have happened.
  static constexpr int tutorial_count = 22;
  static constexpr int special_event_count = 20;
  static constexpr int unlock_event_count = 11;
  static constexpr int upgrade_event_count = 10;
  static inline List<int> new_event_arr;     // by tutorial
  static inline List<int> sp_event_arr;      // by Special_event
  static inline List<int> pro_event_arr;     // by profession: its first member has come
  static inline List<int> unlock_event_arr;  // these two are only carried by saved games
  static inline List<int> upgrade_event_arr;

  // The player's settings, saved with each game.
  static constexpr int full_screen_size = 8;
  static inline int screen_size = full_screen_size;  // 1 to 7 are windows
  static constexpr int starting_limit_adv = 200;     // in a new game
  static inline int limit_adv = 0;                   // the most ordinary adventurers present at once
  static inline bool newbie_hint_yn = true;          // tutorials and first-time hints
  static inline bool area_detail_on_yn = true;       // show a room's card before it is placed
  static inline bool monster_detail_on_yn = true;    // show a kind's card when making a monster
  static inline bool rank_yn = false;                // the player has rated the game

  // Puts back everything above that belongs to one game.
  static void init_vars();

  static int get_r_value(Resource resource);
  static void set_r_value(Resource resource, int amount);
  // Gains, or with a negative amount spends. Saturates.
  static void add_r_value(Resource resource, double amount);

  // Marks a one-time event as having happened; true if it had not before.
  static bool first_time(Special_event event);

  static bool on_desktop() { return platform == Platform::desktop; }
};

}  // namespace tarnwick
