/*
 * Fills a dungeon of ten floors with rooms, monsters, items, orders and adventurers, in amounts
 * scaled by `tenths`. It starts a new game and adds to it step by step, and the order counts: the
 * depth upgrades come before the digging, the digging before the rooms that search for open floor,
 * and the rooms before the items laid on their traps. Places, monsters and running times are drawn
 * at random, so a repeatable dungeon needs the same seed beforehand.
 */
#include "support/late_game.hpp"

#include <array>

#include "build/placement.hpp"
#include "catalogue/equipment.hpp"
#include "platform/random.hpp"
#include "research/research.hpp"
#include "shell/arithmetic.hpp"
#include "support/new_game.hpp"
#include "support/staging.hpp"
#include "world/facilities.hpp"
#include "world/items.hpp"

namespace tarnwick {
namespace {

constexpr int floors = 10;
constexpr int side = 20;
constexpr int wall_x = side - 1;  // this column stays undug, and cuts the last one off
constexpr int stairs_y = side;    // this row holds only stairs

// How many rooms of a kind are built for each tenth: at three tenths, a quota of 35 makes 105
// rooms.
struct Quota {
  Room_kind kind;
  int per_tenth;
};

// Each tenth has 95 slots for monsters and 200 records.
constexpr std::array<Quota, 20> quotas{{
    {Room_kind::double_monster_room, 35},
    {Room_kind::monster_room, 15},
    {Room_kind::monster_kennel, 6},
    {Room_kind::training, 2},
    {Room_kind::advanced_training, 2},
    {Room_kind::kennel, 6},
    {Room_kind::kennel_2, 6},
    {Room_kind::trap_kennel, 2},
    {Room_kind::trap, 10},
    {Room_kind::double_trap, 15},
    {Room_kind::flame_trap, 5},
    {Room_kind::double_flame_trap, 10},
    {Room_kind::double_fear_trap, 3},
    {Room_kind::teleport_trap, 2},
    {Room_kind::bless_spring, 3},
    {Room_kind::herb, 3},
    {Room_kind::melody, 3},
    {Room_kind::star_light, 3},
    {Room_kind::alchemy, 5},
    {Room_kind::farm, 4},
}};

constexpr std::array effect_rooms{Room_kind::cosmos_temple, Room_kind::master_trapworks,
                                  Room_kind::hall_of_the_pack, Room_kind::mending_idol};

void upgrade(Upgrade which, int levels) {
  // One call to the research for each level; a count of zero does nothing.
  for (int level = 0; level < levels; ++level) Research::research(Research_sort::upgrade, number_of(which));
}

Place random_place(int floor) {
  // The bounds keep x below the undug column 19 and y below the stairs row 20.
  return {floor, random_pick(wall_x - 1), random_pick(stairs_y - 1)};
}

// On `floor`, or with 0 on any.
Place free_place(int floor = 0) {
  // Draws again until it hits open floor, so some must always be left. Ten tenths ask for 1,400
  // rooms by quota and 40 effect rooms, out of ten floors with 18 by 19 cells in reach.
  while (true) {
    const Place place = random_place(floor > 0 ? floor : random_pick(floors));
    if (Dungeon::cell(place).area_sort == Room_kind::open_floor) return place;
  }
}

// Of the starting rooms, only the stairs, the throne and the core stay.
void dig_floor(int floor) {
  Dungeon::for_each_place(floor, [](Place place) {
    const Room_kind kind = Dungeon::cell(place).area_sort;
    const bool goes = is_block(kind) || kind == Room_kind::trap || kind == Room_kind::kennel;
    // The undug column and the one beyond it keep what they have, since only cells to the left of
    // the wall are opened.
    if (goes && place.x < wall_x) build(Room_kind::open_floor, place);
  });
  // Every floor gets one of each effect room, placed only after the digging has made open floor to
  // choose from.
  for (const Room_kind kind : effect_rooms) build(kind, free_place(floor));
  if (floor == floors) return;
  // Odd floors have their stairs in columns 3, 10 and 17, even ones in 2, 9 and 16, so that no
  // flight stands directly above the next. The last floor has returned by now, as nothing lies
  // below it.
  for (const int x : {2, 9, 16}) build(Room_kind::stairs_down, {floor, x + floor % 2, stairs_y});
}

void furnish(Room_kind kind) {
  const Place place = build(kind, free_place());
  const Room_contents contents = contents_of(kind);
  for (db_facility& facility : facilities_at(place)) {
    // Each facility starts at a random point of its own period, which keeps the rooms from all
    // coming due together.
    facility.running_time = random_pick(period_of(contents.facility, facility));
  }
  for (int slot = 1; slot <= contents.monster_slots; ++slot) {
    station(add_monster(random_pick(monster_kind_count), random_pick(Monster::lv_limit)), place, slot);
  }
  // A room that is shut on all sides holds its visitors for a fight to the death.
  const bool fighting = contents.monster_slots > 0 && !is_training(contents.facility);
  // The roll is drawn only for fighting rooms. A change to which rooms count as such also shifts
  // the random numbers that follow, and with them the rest of the dungeon.
  if (fighting && random_roll(50)) Dungeon::cell(place).open_dir_yn_arr = {};
}

void lay_out_items() {
  // Item number `eq` goes to the trap at the same index, so the trap rooms must be furnished
  // already and the list must reach index item_count / 2.
  for (int eq = 1; eq <= item_count / 2; ++eq) {
    own_item(eq);
    place_item(eq, place_of(Trap::trap_arr[eq]));
  }
}

}  // namespace

void start_late_game(int tenths) {
  start_new_game({.setting_dungeon_width = side,
                  .setting_dungeon_height = side,
                  .setting_newbie_hint_yn = false,
                  .setting_terrain_1 = 100,
                  .setting_terrain_2 = 0,
                  .setting_terrain_3 = 0,
                  .setting_terrain_4 = 0});
  set_resources(500'000'000);
  Main::game_day = 200;
  Main::limit_adv = 50 * tenths;
  Adv::adv_lv_type = 6;  // by the day, so that a smaller dungeon meets adventurers just as strong
  Adv::adv_unlock_stat_arr = List<bool>(profession_count, true);
  Main::pro_event_arr = List<int>(profession_count, 1);
  // The number of levels is worked out once, before the first of these upgrades runs.
  upgrade(Upgrade::depth, floors - Dungeon::limit_floor);
  upgrade(Upgrade::level_cap, 18);
  // One tenth gives 1 - 1 = 0 upgrades, and ten tenths give 11 - 1 = 10.
  upgrade(Upgrade::workers, round_half_up(1.1 * tenths) - 1);
  Trap::trap_default_lv = Trap::flame_trap_default_lv = Trap::starting_limit_lv;
  Doggy::doggy_default_num = Doggy::doggy_2_default_num = Doggy::kennel_size;

  for (int floor = 1; floor <= floors; ++floor) dig_floor(floor);
  for (const Quota& quota : quotas) {
    for (int room = 0; room < quota.per_tenth * tenths; ++room) furnish(quota.kind);
  }
  while (Monster::monster_arr.count() < round_half_up(99.9 * tenths)) add_monster();
  lay_out_items();
  for (int order = 0; order < 5 * tenths; ++order) {
    // The orders go round the floors and move on one row after every ten: number 23 is on floor 4
    // in row 3. They all stand in column 20, behind the undug one.
    place_order(Room_kind::open_floor, {1 + order % floors, side, 1 + order / floors});
  }
  refill_late_game();
}

void refill_late_game() {
  // Only tops up to the limit. Adventurers who are still there stay as they are, so this can be
  // called again whenever their number has dropped.
  while (Adv::adv_arr.count() < Main::limit_adv) {
    const Place place = random_place(random_pick(floors));
    // A cell that can't be walked costs a draw and adds nobody, so the loop goes by the count of
    // adventurers and not by the tries.
    if (!Dungeon::cell(place).room_walk_yn) continue;
    db_adventurer& adv = add_adventurer(place);
    adv.max_floor = floors;
    Adv::make_adv_know(adv, place.floor + 1, floors + 1);
  }
}

}  // namespace tarnwick
