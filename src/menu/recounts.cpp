#include "menu/recounts.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "catalogue/room_contents.hpp"
#include "menu/game_json.hpp"
#include "shell/arithmetic.hpp"

namespace tarnwick {
namespace {

bool in_grid(const Saved_game& game, Place place) {
  return place.floor >= 0 && place.floor < std::ssize(game.dungeon_arr) && place.x >= 1 &&
         place.x < std::ssize(game.dungeon_arr[place.floor]) && place.y >= 1 &&
         place.y < std::ssize(game.dungeon_arr[place.floor][place.x]);
}

db_dungeon* cell_at(Saved_game& game, Place place) {
  return in_grid(game, place) ? &game.dungeon_arr[place.floor][place.x][place.y] : nullptr;
}

// As play counts it, term by term. Play adds to the force and takes from it by turns, which keeps the
// books only while the total stays within `int`.
void recount_force(Saved_game& game) {
  std::int64_t force = 0;
  for (const db_monster& monster : game.monster_arr) force += Monster::force_of(monster);
  for (const db_facility& trap : game.trap_arr) force += std::int64_t{Trap::trap_lv_force} * trap.lv;
  for (const db_facility& trap : game.flame_trap_arr)
    force += std::int64_t{Trap::flame_trap_lv_force} * trap.lv;
  force += std::int64_t{Trap::fear_trap_force} * Trap::fear_trap_units * game.fear_trap_arr.count();
  const auto let_out = [](const List<db_doggy>& dogs) {
    return std::ranges::count_if(dogs, &db_doggy::open_yn);
  };
  force += Doggy::doggy_force * let_out(game.doggy_arr) + Doggy::doggy_2_force * let_out(game.doggy_2_arr);
  if (force > std::numeric_limits<int>::max()) throw Refused("the force passes what the game can count");
  game.dungeon_force = static_cast<int>(force);
}

// What a cell takes from its room's kind and from the item that lies in it.
void recount_area(db_dungeon& cell) {
  if (cell.area_sort != Room_kind::none) {
    const db_room& room = Room::area_arr[cell.area_sort];
    cell.destroy_yn = room.destroy_yn;
    cell.room_max_hp = room.room_max_hp;
    cell.room_walk_yn = is_walkable(cell.area_sort);
  }
  const int eq = cell.eq >= 0 && cell.eq <= item_count ? cell.eq : 0;
  for (int code = 1; code <= effect_count; ++code) {
    cell.*db_dungeon::area_field(Effect{code}) = Equipment::item(eq).effect(Effect{code});
  }
  cell.have_monster_yn_arr = {};
}

// What each floor in play takes from its standing rooms, in every area of it.
void recount_floor_effects(Dungeon::Floor& floor) {
  const auto each_area = [&](auto visit) {
    for (int x = 1; x < std::ssize(floor); ++x) {
      for (int y = 1; y < std::ssize(floor[x]); ++y) visit(floor[x][y]);
    }
  };
  db_dungeon sums;
  each_area([&](const db_dungeon& cell) {
    if (cell.room_hp <= 0 || cell.area_sort == Room_kind::none) return;
    for (int code = 1; code <= effect_count; ++code) {
      add_to(sums.*db_dungeon::floor_field(Effect{code}),
             Room::area_arr[cell.area_sort].effect(Effect{code}));
    }
  });
  each_area([&](db_dungeon& cell) {
    for (int code = 1; code <= effect_count; ++code) {
      const auto field = db_dungeon::floor_field(Effect{code});
      cell.*field = sums.*field;
    }
  });
}

void recount_grid(Saved_game& game) {
  for (int floor = 0; floor < std::ssize(game.dungeon_arr); ++floor) {
    Dungeon::Floor& columns = game.dungeon_arr[floor];
    for (int x = 1; x < std::ssize(columns); ++x) {
      for (int y = 1; y < std::ssize(columns[x]); ++y) recount_area(columns[x][y]);
    }
    if (floor >= 1 && floor <= game.max_floor) recount_floor_effects(columns);
  }
  for (const db_monster& monster : game.monster_arr) {
    db_dungeon* cell = monster.placed() ? cell_at(game, place_of(monster)) : nullptr;
    if (cell == nullptr || monster.at_order < 1 || monster.at_order > 2 || !monster.alive()) continue;
    cell->have_monster_yn_arr[monster.at_order] = true;
  }
}

// The lasting reputation follows the items that lie in the dungeon; decay never took it.
void recount_item_reputation(Saved_game& game) {
  int reputation = 0;
  for (int eq = 1; eq <= game.eq_stat_arr.count() && eq <= item_count; ++eq) {
    if (game.eq_stat_arr[eq].at_floor != 0) reputation += Equipment::item(eq).star * Main::eq_reputation;
  }
  add_to(game.dungeon_reputation, static_cast<double>(reputation) - game.now_eq_reputation);
  game.now_eq_reputation = reputation;
}

// A training room trains the first monster in the roster that stands in it.
void recount_trainees(Saved_game& game) {
  for (List<db_facility>* list : {&game.training_arr, &game.trainingS_arr}) {
    for (db_facility& room : *list) {
      const int found = game.monster_arr.find(
          [&](const db_monster& monster) { return monster.placed() && place_of(monster) == place_of(room); });
      room.target_no = found == 0 ? 0 : game.monster_arr[found].no;
    }
  }
}

// A slot that an older edition wrote marks nobody, and keeps the count that it stores, which that
// edition lowered for everyone who left. The mark goes to that many of those who came down the stairs
// (no dwarf is ever regular), the longest in the dungeon first, so that the count and the marks agree.
void recount_regulars(Saved_game& game) {
  if (!game.regulars_marked) {
    int left = game.normal_adv_num;
    for (db_adventurer& adv : game.adv_arr) {
      adv.regular_yn = left > 0 && adv.sortt == Adv_kind::entrance;
      if (adv.regular_yn) --left;
    }
  }
  game.normal_adv_num = static_cast<int>(std::ranges::count_if(game.adv_arr, &db_adventurer::regular_yn));
}

// Whether another throne or core may be ordered, as the game counts it after every order: not while one
// stands where the game keeps it, nor while one is ordered. A place off the grid is refused later.
void recount_unique_rooms(Saved_game& game) {
  if (game.area_stat_arr.count() < room_kind_count) return;  // refused later too
  const auto holds = [&](Place place, Room_kind kind) {
    if (place.floor < 0 || place.floor >= std::ssize(game.dungeon_arr)) return false;
    const Dungeon::Floor& floor = game.dungeon_arr[place.floor];
    if (place.x < 0 || place.x >= std::ssize(floor) || place.y < 0 || place.y >= std::ssize(floor[place.x]))
      return false;
    return floor[place.x][place.y].area_sort == kind;
  };
  for (const auto& unique : game.unique_rooms()) {
    const Room_kind kind = unique.first;  // not bound, for the lambdas below
    const Place kept = unique.second;
    const bool ordered = std::ranges::any_of(
        game.work_order_arr, [&](const db_work_order& order) { return order.content == kind; });
    game.area_stat_arr[kind].num =
        to_int(static_cast<double>(holds(kept, kind) || ordered ? 0 : 1) + Main::key);
  }
}

}  // namespace

void recount_totals(Saved_game& game) {
  recount_grid(game);
  recount_force(game);
  recount_item_reputation(game);
  recount_trainees(game);
  recount_regulars(game);
  recount_unique_rooms(game);
}

}  // namespace tarnwick
