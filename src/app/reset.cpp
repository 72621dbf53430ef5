#include "app/reset.hpp"

#include "build/work_orders.hpp"
#include "catalogue/doggy.hpp"
#include "catalogue/equipment.hpp"
#include "catalogue/facility.hpp"
#include "catalogue/room.hpp"
#include "menu/data.hpp"
#include "research/research.hpp"
#include "shell/slots.hpp"
#include "world/adv.hpp"
#include "world/dungeon.hpp"
#include "world/monster.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

// By `Main::game_level`: harder games start with more to build with.
constexpr Slots<int, 6> wealth{{1, 1, 1, 3, 6, 15}};

// By Resource.
Slots<int, resource_count> starting_resources() {
  if (Main::version_test_yn) return {{900'000, 600'000, 400'000, 500'000, 150'000}};
  const int factor = wealth[Main::game_level];
  return {{9000 * factor, 6000 * factor, 400 * factor, 50, 150}};
}

}  // namespace

void init_vars_2() {
  Data::finish_saves();  // a save in flight still reads the catalogues, and is not lost
  Main::init_vars();
  Trap::init_vars();
  Func::init_vars();
  Adv::init_vars();
  Doggy::init_vars();
  Room::init_vars();
  Dungeon::init_vars();
  Monster::init_vars();
  Research::init_vars();  // from the monsters' catalogue
  Equipment::init_vars();
  Work_devil::init_vars();  // at the dungeon's core
  Build_click::init_vars();
  Data::note_reset();
}

void init_vars_new_game(const New_game_settings& settings) {
  Main::game_level = settings.setting_adv_force;
  Adv::adv_lv_type = settings.setting_adv_level;
  Adv::apply_difficulty();
  Main::newbie_hint_yn = settings.setting_newbie_hint_yn;
  Main::game_goal_arr = settings.setting_game_goal_arr;
  Main::game_goal_num_arr = settings.setting_game_goal_num_arr;
  Dungeon::init_vars_new_game(settings);

  const auto amounts = starting_resources();
  for (int slot = 1; slot <= resource_count; ++slot) Main::set_r_value(Resource{slot}, amounts[slot]);
}

void init_vars_lang() {
  Data::finish_saves();  // a save in flight still reads the catalogues
  Adv::set_adv_data();
  Monster::set_monster_talent_data();
  Monster::set_monster_base_data();
  Equipment::set_eq_data();
  Room::set_room_data();
  Research::set_research_room_data();
  Research::set_research_monster_data();
  Research::set_research_upgrade_data();
}

}  // namespace tarnwick
