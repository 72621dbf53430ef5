#pragma once

#include "shell/list.hpp"
#include "shell/main_state.hpp"

namespace tarnwick {

// What the player chooses before a new game, with the values that the wizard first offers.
struct New_game_settings {
  // The smallest floor that the wizard offers, in areas.
  static constexpr int narrowest = 6;
  static constexpr int lowest = 5;

  int setting_dungeon_width = narrowest;
  int setting_dungeon_height = lowest;
  int setting_adv_force = 2;  // the difficulty, 1 to 6
  int setting_adv_level = 2;  // how adventurers' levels grow, 1 to 6

  bool setting_newbie_hint_yn = true;

  // The shares of soil, stone, hard stone and water, which add up to 100.
  int setting_terrain_1 = 25;
  int setting_terrain_2 = 60;
  int setting_terrain_3 = 10;
  int setting_terrain_4 = 5;

  List<Goal> setting_game_goal_arr{Goal::force, Goal::adv_kill, Goal::none};
  List<int> setting_game_goal_num_arr{1000, 5000, 0};
};

}  // namespace tarnwick
