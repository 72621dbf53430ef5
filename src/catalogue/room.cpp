/*
 * Builds the catalogue of room kinds and the record of which kinds a game has unlocked. Three
 * constant tables hold what differs from kind to kind; set_room_data passes each row through
 * add_row, which fills in texts, hit points and exits and stores the row under its kind. init_vars
 * runs that and then starting_stats, whose counts have Main::key added, so the key must be set
 * first and keep its value while those counts are in use. Afterwards opens and effect answer from
 * a single row, and get_room_num and set_room_num convert the counts.
 */
#include "catalogue/room.hpp"

#include <array>
#include <string_view>

#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/slots.hpp"

namespace tarnwick {
namespace {

using enum Room_kind;

constexpr int breakable_hp = 100;
// The rows of effect_rooms leave out sortt, destroy_yn and only_one_yn, as set_room_data sets the
// three for the whole table.
constexpr int effect_room_tab = 2;
constexpr int passage_tab = 3;

// clang-format off
// Open on all four sides, unless nobody can walk in them.
const List<db_room> plain_rooms{
    {.no = open_floor, .sortt = 1, .star = 1},
    {.no = stone_block, .bone_cost = 100, .sortt = 1, .star = 1},
    {.no = monster_room, .bone_cost = 300, .sortt = 1, .star = 1, .setup_yn = true},
    {.no = trap, .bone_cost = 300, .sortt = 1, .star = 1, .setup_yn = true},
    {.no = flame_trap, .bone_cost = 600, .sortt = 1, .star = 4, .setup_yn = true},
    {.no = kennel, .bone_cost = 300, .sortt = 1, .star = 1, .setup_yn = true},
    {.no = monster_kennel, .bone_cost = 600, .sortt = 1, .star = 6, .setup_yn = true},
    {.no = trap_kennel, .bone_cost = 600, .sortt = 1, .star = 4, .setup_yn = true},
    {.no = double_monster_room, .bone_cost = 800, .sortt = 1, .star = 7, .setup_yn = true},
    {.no = double_trap, .bone_cost = 1400, .sortt = 1, .star = 8, .setup_yn = true},
    {.no = double_flame_trap, .bone_cost = 10000, .sortt = 1, .star = 10, .setup_yn = true},
    {.no = bless_spring, .bone_cost = 2000, .resentment_cost = 400, .sortt = 1, .star = 2},
    {.no = fear_trap, .bone_cost = 500, .resentment_cost = 50, .sortt = 1, .star = 4},
    {.no = teleport_trap, .bone_cost = 500, .resentment_cost = 50, .sortt = 1, .star = 1},
    {.no = double_fear_trap, .bone_cost = 1300, .resentment_cost = 150, .sortt = 1, .star = 8},
    {.no = double_teleport_trap, .bone_cost = 1300, .resentment_cost = 150, .sortt = 1, .star = 4},
    {.no = training, .bone_cost = 3000, .resentment_cost = 900, .sortt = 1, .star = 3, .setup_yn = true, .destroy_yn = true},
    {.no = advanced_training, .bone_cost = 4000, .resentment_cost = 800, .sortt = 1, .star = 4, .setup_yn = true, .destroy_yn = true},
    {.no = kennel_2, .bone_cost = 1000, .sortt = 1, .star = 5, .setup_yn = true},
    {.no = herb, .bone_cost = 3000, .sortt = 1, .floor_limit = 1, .star = 3},
    {.no = melody, .bone_cost = 5000, .resentment_cost = 1000, .sortt = 1, .star = 5},
    {.no = star_light, .bone_cost = 7000, .resentment_cost = 1400, .sortt = 1, .star = 7},
    {.no = throne, .sortt = 1, .star = 1, .setup_yn = true, .only_one_yn = true},
    {.no = core, .sortt = 2, .star = 1, .destroy_yn = true, .only_one_yn = true},
    {.no = alchemy, .bone_cost = 2000, .resentment_cost = 300, .sortt = 2, .star = 2, .destroy_yn = true},
    {.no = farm, .bone_cost = 500, .sortt = 2, .floor_limit = 1, .star = 1, .destroy_yn = true},
    {.no = hard_stone_block, .bone_cost = 100, .star = 1},
    {.no = soil_block, .sortt = 1, .star = 1},
    {.no = rubble, .star = 1},
};

// Each can be broken, and stands at most once on a floor.
const List<db_room> effect_rooms{
    {.no = tinkers_bench, .bone_cost = 2000, .star = 2, .floor_t_restore = 10},
    {.no = ember_shrine, .bone_cost = 3000, .resentment_cost = 600, .star = 3, .floor_c_atk = 1},
    {.no = boulder_shrine, .bone_cost = 3000, .resentment_cost = 600, .star = 3, .floor_c_def = 1},
    {.no = gale_shrine, .bone_cost = 5000, .resentment_cost = 1000, .star = 5, .floor_c_hp = 10},
    {.no = shadow_shrine, .bone_cost = 6000, .resentment_cost = 1200, .star = 6, .floor_c_exp = 10},
    {.no = star_shrine, .bone_cost = 8000, .resentment_cost = 1600, .star = 8, .floor_c_atk = 1, .floor_c_def = 1, .floor_c_hp = 10, .floor_c_exp = 10},
    {.no = bone_yard, .bone_cost = 4000, .floor_limit = 1, .star = 4, .floor_t_resource = 10},
    {.no = hex_altar, .bone_cost = 5000, .resentment_cost = 1000, .star = 5, .floor_d_resource = 10},
    {.no = clockwork_shop, .bone_cost = 5000, .star = 5, .floor_t_restore = 20},
    {.no = inferno_temple, .bone_cost = 6000, .resentment_cost = 1200, .star = 6, .floor_c_atk = 3},
    {.no = mountain_temple, .bone_cost = 6000, .resentment_cost = 1200, .star = 6, .floor_c_def = 3},
    {.no = tempest_temple, .bone_cost = 8000, .resentment_cost = 1600, .star = 8, .floor_c_hp = 20},
    {.no = eclipse_temple, .bone_cost = 9000, .resentment_cost = 1800, .star = 9, .floor_c_exp = 20},
    {.no = cosmos_temple, .bone_cost = 10000, .resentment_cost = 2000, .star = 10, .floor_c_atk = 2, .floor_c_def = 2, .floor_c_hp = 20, .floor_c_exp = 20},
    {.no = ossuary, .bone_cost = 7000, .resentment_cost = 1400, .star = 7, .floor_t_resource = 20},
    {.no = great_hex_altar, .bone_cost = 8000, .resentment_cost = 1600, .star = 8, .floor_d_resource = 20},
    {.no = black_fang_altar, .bone_cost = 8000, .resentment_cost = 1600, .star = 8, .floor_d_plus_damage = 20},
    {.no = hounds_rest, .bone_cost = 2000, .resentment_cost = 400, .star = 2, .floor_d_restore = 10},
    {.no = spike_forge, .bone_cost = 3000, .resentment_cost = 600, .star = 3, .floor_t_plus_damage = 10},
    {.no = claw_totem, .bone_cost = 4000, .resentment_cost = 800, .star = 4, .floor_c_plus_damage = 5},
    {.no = hide_totem, .bone_cost = 5000, .resentment_cost = 1000, .star = 5, .floor_c_minu_damage = 5},
    {.no = blood_pool, .bone_cost = 8000, .resentment_cost = 1600, .star = 8, .floor_c_vampire = 5},
    {.no = mending_idol, .bone_cost = 10000, .resentment_cost = 2000, .star = 10, .floor_c_recover = 2},
    {.no = great_claw_totem, .bone_cost = 9000, .resentment_cost = 1800, .star = 9, .floor_c_plus_damage = 10},
    {.no = great_hide_totem, .bone_cost = 10000, .resentment_cost = 2000, .star = 10, .floor_c_minu_damage = 10},
    {.no = blood_fountain, .bone_cost = 10000, .resentment_cost = 2000, .star = 10, .floor_c_vampire = 10},
    {.no = master_trapworks, .bone_cost = 10000, .resentment_cost = 2000, .star = 10, .floor_t_plus_damage = 20, .floor_t_restore = 20, .floor_t_resource = 20},
    {.no = hall_of_the_pack, .bone_cost = 10000, .resentment_cost = 2000, .star = 10, .floor_d_plus_damage = 20, .floor_d_restore = 20, .floor_d_resource = 20},
};
// clang-format on

struct Passage {
  Room_kind kind;
  int bone_cost;
  int star;
  std::string_view exits;  // Up, Left, Down, Right; < for stairs up and > for stairs down
};

// starting_stats walks this table too, so a row added here is both catalogued and unlocked from
// the start of a game, unless it is excluded there as stairs_both is. The order of the letters in
// exits makes no difference.
constexpr Passage passages[]{
    {corridor_across, 300, 2, "LR"}, {corridor_along, 300, 2, "UD"}, {bend_down_right, 300, 3, "DR"},
    {bend_up_right, 300, 3, "UR"},   {bend_up_left, 300, 4, "UL"},   {bend_left_down, 300, 4, "LD"},
    {fork_down, 300, 5, "LDR"},      {fork_right, 300, 6, "UDR"},    {fork_up, 300, 5, "ULR"},
    {fork_left, 300, 6, "ULD"},      {stairs_up, 300, 1, "ULDR<"},   {stairs_down, 300, 1, "ULDR>"},
    {stairs_both, 900, 5, "ULDR<>"}, {dead_end_up, 300, 7, "U"},     {dead_end_left, 300, 7, "L"},
    {dead_end_down, 300, 8, "D"},    {dead_end_right, 300, 8, "R"},
};

// Besides every passage but the stairs both ways.
constexpr std::array starting_rooms{open_floor, stone_block, soil_block, monster_room, trap,
                                    kennel,     throne,      core,       alchemy};

// Sets all six flags from the letters present, so a letter left out closes that way whatever the
// row held before. "ULDR<" opens the four sides and the stairs up and leaves dir_down_stair_yn
// false; an empty string closes everything.
void open_exits(db_room& room, std::string_view exits) {
  const auto has = [exits](char exit) { return exits.find(exit) != std::string_view::npos; };
  room.dir_up_yn = has('U');
  room.dir_left_yn = has('L');
  room.dir_down_yn = has('D');
  room.dir_right_yn = has('R');
  room.dir_up_stair_yn = has('<');
  room.dir_down_stair_yn = has('>');
}

// Works on its own copy of the row, so the constant tables stay as they are. area_arr must already
// have its full size, because the row is assigned by index and not appended; a kind listed twice
// would keep its last row.
void add_row(db_room room, std::string_view exits) {
  // The texts are copied at this moment, so a change of language reaches the catalogue only when
  // set_room_data runs again.
  room.namee = Lang::text_room_name_arr[room.no];
  room.dsc = Lang::text_room_dsc_arr[room.no];
  // Derived from destroy_yn, which must therefore be final by now: training gets 100 and 100, herb
  // gets 0 and 0.
  room.room_hp = room.room_max_hp = room.destroy_yn ? breakable_hp : 0;
  open_exits(room, exits);
  Room::area_arr[room.no] = room;
}

}  // namespace

bool db_room::opens(Direction direction) const {
  switch (direction) {
    case Direction::up: return dir_up_yn;
    case Direction::left: return dir_left_yn;
    case Direction::down: return dir_down_yn;
    case Direction::right: return dir_right_yn;
    case Direction::up_stair: return dir_up_stair_yn;
    case Direction::down_stair: return dir_down_stair_yn;
    default: return false;
  }
}

// Turns the code into a field through a table of pointers to members, which must list the fields
// in the order of the Effect codes. All of them point to int, so two entries swapped would still
// compile and give the value of the wrong effect.
int db_room::effect(Effect code) const {
  static constexpr Slots<int db_room::*, effect_count> fields{
      {&db_room::floor_c_atk, &db_room::floor_c_def, &db_room::floor_c_hp, &db_room::floor_c_exp,
       &db_room::floor_c_plus_damage, &db_room::floor_c_minu_damage, &db_room::floor_c_dead,
       &db_room::floor_c_vampire, &db_room::floor_c_recover, &db_room::floor_t_plus_damage,
       &db_room::floor_t_restore, &db_room::floor_t_resource, &db_room::floor_d_plus_damage,
       &db_room::floor_d_restore, &db_room::floor_d_resource}};
  return this->*fields[code];
}

void Room::init_vars() {
  set_room_data();
  area_stat_arr = starting_stats();
  // The test version unlocks each kind, stairs_both included, but leaves the counts alone, so the
  // throne and the core still read as 0.
  if (Main::version_test_yn) {
    for (db_room_stat& stat : area_stat_arr) stat.can_use = true;
  }
}

void Room::set_room_data() {
  area_arr = List<db_room>(room_kind_count);
  for (const db_room& room : plain_rooms) add_row(room, is_walkable(room.no) ? "ULDR" : "");
  for (db_room room : effect_rooms) {
    room.sortt = effect_room_tab;
    // Set before add_row, which reads destroy_yn: the other way round these rooms would be stored
    // with 0 hit points instead of 100.
    room.destroy_yn = room.only_one_yn = true;
    add_row(room, "ULDR");
  }
  for (const Passage& passage : passages) {
    // The fields not named keep their defaults, so a passage costs nothing but bones, has no hit
    // points and is not limited to one on a floor.
    add_row({.no = passage.kind, .bone_cost = passage.bone_cost, .sortt = passage_tab, .star = passage.star},
            passage.exits);
  }
}

List<db_room_stat> Room::starting_stats() {
  // Each kind starts locked, marked as new and with 999,999 plus the key as its count; the lines
  // below change the exceptions, so they have to come after it.
  List<db_room_stat> stats(room_kind_count, {.num = unlimited_num + Main::key, .first_time = true});
  for (Room_kind kind : starting_rooms) stats[kind].can_use = true;
  for (const Passage& passage : passages) stats[passage.kind].can_use = passage.kind != stairs_both;
  // The key alone stands for a count of 0, as get_room_num takes it off again.
  stats[throne].num = stats[core].num = Main::key;  // the starting layout has one of each
  return stats;
}

// With a key of 5000, a stored 1004999 reads as 999999. The subtraction is done in double, which
// holds each 32-bit integer exactly and does not overflow where int could.
int Room::get_room_num(Room_kind kind) {
  return to_int(static_cast<double>(area_stat_arr[kind].num) - Main::key);
}

// The inverse of get_room_num: with a key of 5000, a count of 1 is stored as 5001. It replaces the
// count and does not add to it, and leaves can_use as it is.
void Room::set_room_num(Room_kind kind, int count) {
  area_stat_arr[kind].num = to_int(static_cast<double>(count) + Main::key);
}

}  // namespace tarnwick
