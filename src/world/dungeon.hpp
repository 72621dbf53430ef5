#pragma once

#include <string>
#include <vector>

#include "catalogue/effect.hpp"
#include "catalogue/place.hpp"
#include "catalogue/room.hpp"
#include "shell/list.hpp"
#include "world/cell.hpp"

namespace tarnwick {

struct db_monster;
struct New_game_settings;

enum class Change { add = 1, remove };

// Each says what the amount given with it is.
enum class Reputation_kind {
  item = 1,    // the number of an item that is placed, or leaves its area
  adventurer,  // added only: the satisfaction of one who leaves alive
  decay,       // removed only: one point, but never what items and research give; no amount
  research,    // added only: points
};

enum class Force_kind {
  trap = 2,    // levels
  flame_trap,  // levels
  doggy,       // dogs let out
  fear_trap,   // `Trap::fear_trap_units` for each trap
  doggy_2,     // dogs let out
};

// The grid, and the two scores of the dungeon as a whole.
struct Dungeon {
  // By column, then row. Column 0 and row 0 exist, but are no part of the game.
  using Floor = std::vector<std::vector<db_dungeon>>;

  // Where adventurers come in, under the stairs from the surface.
  static constexpr Place entrance{1, 1, 1};
  // Where a new dungeon keeps its throne and its core, at the foot of the starting layout.
  static constexpr Place starting_throne_place{2, 1, 4};
  static constexpr Place starting_core_place{2, 1, 5};
  static constexpr int starting_limit_floor = 5;

  // Floor 0 is the surface, 1 to `max_floor` are in play, and at least one more lies ready below.
  static inline std::vector<Floor> dungeon_arr;
  static inline int dungeon_width = 0;
  static inline int dungeon_height = 0;
  static inline List<int> terrain_content_arr;  // by Terrain: its share of each new floor, in percent

  static inline int max_floor = 0;
  static inline int now_floor = 0;    // the one on the map
  static inline int limit_floor = 0;  // the deepest that may be dug

  static inline std::string dungeon_name;
  static inline int dungeon_reputation = 0;  // draws adventurers
  static inline int dungeon_force = 0;       // under some level rules, makes them stronger

  static inline int throne_at_floor = 0;
  static inline int throne_at_x = 0;
  static inline int throne_at_y = 0;
  static inline int core_at_floor = 0;  // all 0 while there is no core; a broken one keeps its place
  static inline int core_at_x = 0;
  static inline int core_at_y = 0;
  static inline bool receive_yn = true;  // the dead leave drops

  static void init_vars();

  // The grid (dungeon.cpp)

  // Throws std::out_of_range for a place that the grid does not hold.
  static db_dungeon& cell(Place place) { return dungeon_arr.at(place.floor).at(place.x).at(place.y); }
  // The cell that a monster, dog, trap, worker or adventurer is in.
  static db_dungeon& cell_of(const auto& record) { return cell(place_of(record)); }
  // The catalogue's row for the room at `place`.
  static const db_room& room_at(Place place) { return Room::area_arr[cell(place).area_sort]; }

  // On floors 1 to `max_floor`, in columns and rows from 1.
  static bool in_play(Place place);

  // Calls `visit(Place)` for each area of a floor, column by column.
  static void for_each_place(int floor, auto visit) {
    for (int x = 1; x <= dungeon_width; ++x) {
      for (int y = 1; y <= dungeon_height; ++y) visit(Place{floor, x, y});
    }
  }

  static Place throne_place() { return {throne_at_floor, throne_at_x, throne_at_y}; }
  static Place core_place() { return {core_at_floor, core_at_x, core_at_y}; }
  static bool has_core() { return core_at_floor > 0; }
  static void set_throne_place(Place place);
  static void set_core_place(Place place);

  // Generation (generation.cpp)

  // Sizes the grid, rolls its first floors, and lays out the starting rooms with their dogs and traps.
  static void init_vars_new_game(const New_game_settings& settings);
  // Rolls these floors anew, with nobody on them. `max_floor` is the caller's to raise.
  static void set_dungeon(int first_floor, int last_floor);
  // One undug area, or one floor, rolled from the shares `mix`. Floor 0 is open ground.
  static db_dungeon roll_cell(const List<int>& mix);
  static Floor roll_floor(int floor, int width, int height, const List<int>& mix);

  // Effects and scores (effects.cpp)

  // Gives a floor in play the effects of a room, or takes them back.
  // The floor's monsters keep their share of hit points.
  static void set_dungeon_area_data(Change change, int floor, Room_kind kind);
  // Gives an area the effects of item `eq`, or clears them. See items.hpp for the whole of placing one.
  static void set_dungeon_area_data(Change change, Place place, int eq);

  static void dungeon_reputation_count(Change change, Reputation_kind kind, int amount = 0);
  static void dungeon_force_count(Change change, Force_kind kind, int amount);
  // By its present star and level: remove it before either changes, and add it again after.
  static void dungeon_force_count(Change change, const db_monster& monster);

  // The effects above 0, in the order of their codes, that a room gives its floor, that item `eq`
  // gives its area, and that it gives its carrier.
  static List<Effect_amount> get_effect_arr(Room_kind kind);
  static List<Effect_amount> get_effect_arr(int eq);
  static List<Effect_amount> get_carrier_effect_arr(int eq);
};

}  // namespace tarnwick
