/*
 * Resets the state that belongs to one game and gives access to the resources. These sit in
 * resource_arr with Main::key added, so they are read and written through the functions here.
 */
#include "shell/main_state.hpp"

#include <utility>

#include "shell/arithmetic.hpp"
#include "shell/catalogue_sizes.hpp"

namespace tarnwick {

void Main::init_vars() {
  speed_run_yn = false;
  run_speed = 1;
  game_timer = 0;
  game_day = 1;
  daytime_yn = true;

  resource_arr = List<int>(resource_count, key);
  game_level = 0;
  now_eq_reputation = 0;
  now_ad_reputation = 0;

  game_goal_arr = List<Goal>(goal_slot_count);
  game_goal_num_arr = List<int>(goal_slot_count);
  make_goal_stat = Goal_stat::open;
  adv_kills = adv_escape = trap_trigger = doggy_dead = monster_create = 0;
  bone_collect = soul_collect = resentment_collect = rp_collect = food_collect = 0;
  room_build_num = starting_room_build_num;

  new_event_arr = List<int>(tutorial_count);
  sp_event_arr = List<int>(special_event_count);
  pro_event_arr = List<int>(profession_count);
  unlock_event_arr = List<int>(unlock_event_count);
  upgrade_event_arr = List<int>(upgrade_event_count);

  limit_adv = starting_limit_adv;
  newbie_hint_yn = true;
  area_detail_on_yn = true;
  monster_detail_on_yn = true;
  rank_yn = false;
}

int Main::get_r_value(Resource resource) {
  return to_int(static_cast<double>(resource_arr[resource]) - key);
}

void Main::set_r_value(Resource resource, int amount) {
  // An amount of 100 is stored as 8019. The sum is made in double, where adding key cannot
  // overflow as it could in an int.
  resource_arr[resource] = to_int(static_cast<double>(amount) + key);
}

void Main::add_r_value(Resource resource, double amount) {
  // Needs no key: a change of -20 takes 8019 to 7999, which reads as 80.
  add_to(resource_arr[resource], amount);
}

bool Main::first_time(Special_event event) {
  // Writes 1 whatever was there, so it does not suit rate_prompt_stage, whose entry is a count.
  return std::exchange(sp_event_arr[event], 1) == 0;
}

}  // namespace tarnwick
