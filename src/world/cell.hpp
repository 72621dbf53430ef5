#pragma once

#include <string>

#include "catalogue/effect.hpp"
#include "shell/room_kind.hpp"
#include "shell/slots.hpp"

namespace tarnwick {

enum class Terrain { soil = 1, stone, hard_stone, water };
constexpr int terrain_count = 4;

enum class Build_stat {
  none,
  ordered,
  building,
  reserved,  // for the other end of stairs that are being built or removed
};

// One area of the dungeon.
struct db_dungeon {
  Terrain area_floor_sort = Terrain::soil;
  Room_kind area_sort = Room_kind::open_floor;
  int eq = 0;               // the item that lies here, or 0
  bool destroy_yn = false;  // adventurers attack the room; at 0 hit points it is broken
  int room_hp = 0;
  int room_max_hp = 0;

  Build_stat build_stat = Build_stat::none;
  int build_counter = 0;    // ticks toward the next block
  int build_counter_b = 0;  // blocks laid, up to 100

  bool terrain_walk_yn = true;  // false on water
  bool room_walk_yn = true;     // false on undug ground and rubble

  // By side. A closed side holds adventurers in, as long as a monster lives here.
  Slots<bool, 4> open_dir_yn_arr{{true, true, true, true}};
  // By `at_order`: a living monster stands in that slot.
  Slots<bool, 2> have_monster_yn_arr;

  // What the item that lies here gives: see Effect.
  int area_c_atk = 0;
  int area_c_def = 0;
  int area_c_hp = 0;
  int area_c_exp = 0;
  int area_c_plus_damage = 0;
  int area_c_minu_damage = 0;
  int area_c_dead = 0;
  int area_c_vampire = 0;
  int area_c_recover = 0;
  int area_t_plus_damage = 0;
  int area_t_restore = 0;
  int area_t_resource = 0;
  int area_d_plus_damage = 0;
  int area_d_restore = 0;
  int area_d_resource = 0;

  // What the unbroken rooms of this floor give, together.
  int floor_c_atk = 0;
  int floor_c_def = 0;
  int floor_c_hp = 0;
  int floor_c_exp = 0;
  int floor_c_plus_damage = 0;
  int floor_c_minu_damage = 0;
  int floor_c_dead = 0;
  int floor_c_vampire = 0;
  int floor_c_recover = 0;
  int floor_t_plus_damage = 0;
  int floor_t_restore = 0;
  int floor_t_resource = 0;
  int floor_d_plus_damage = 0;
  int floor_d_restore = 0;
  int floor_d_resource = 0;

  // Unused since the first edition. Whatever a saved game has here is kept as its JSON text.
  std::string doggy_arr;

  // What acts on the monsters, traps and dogs here: the item's share plus the floor's.
  int effect(Effect code) const { return this->*area_field(code) + this->*floor_field(code); }

  bool has_monster() const { return have_monster_yn_arr[1] || have_monster_yn_arr[2]; }

  // Makes this a new room of `kind`, as to its kind, hit points and walkability. Nothing else changes.
  void set_room(Room_kind kind);
  void set_terrain(Terrain terrain);

  static int db_dungeon::*area_field(Effect code) {
    static constexpr Slots<int db_dungeon::*, effect_count> fields{{
        &db_dungeon::area_c_atk,
        &db_dungeon::area_c_def,
        &db_dungeon::area_c_hp,
        &db_dungeon::area_c_exp,
        &db_dungeon::area_c_plus_damage,
        &db_dungeon::area_c_minu_damage,
        &db_dungeon::area_c_dead,
        &db_dungeon::area_c_vampire,
        &db_dungeon::area_c_recover,
        &db_dungeon::area_t_plus_damage,
        &db_dungeon::area_t_restore,
        &db_dungeon::area_t_resource,
        &db_dungeon::area_d_plus_damage,
        &db_dungeon::area_d_restore,
        &db_dungeon::area_d_resource,
    }};
    return fields[code];
  }
  static int db_dungeon::*floor_field(Effect code) {
    static constexpr Slots<int db_dungeon::*, effect_count> fields{{
        &db_dungeon::floor_c_atk,
        &db_dungeon::floor_c_def,
        &db_dungeon::floor_c_hp,
        &db_dungeon::floor_c_exp,
        &db_dungeon::floor_c_plus_damage,
        &db_dungeon::floor_c_minu_damage,
        &db_dungeon::floor_c_dead,
        &db_dungeon::floor_c_vampire,
        &db_dungeon::floor_c_recover,
        &db_dungeon::floor_t_plus_damage,
        &db_dungeon::floor_t_restore,
        &db_dungeon::floor_t_resource,
        &db_dungeon::floor_d_plus_damage,
        &db_dungeon::floor_d_restore,
        &db_dungeon::floor_d_resource,
    }};
    return fields[code];
  }
};

}  // namespace tarnwick
