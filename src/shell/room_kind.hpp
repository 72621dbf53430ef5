/*
 * Numbers the kinds of room and ground, and sorts them by whether they are undug and whether they
 * can be walked on. The count derived from the last kind decides how many room pictures are
 * loaded, so the numbering has to stay unbroken.
 */
#pragma once

namespace tarnwick {

// What an area holds. The numbers are saved, and index the catalogue, its texts and its pictures. A new
// kind takes the next number and becomes `last_room_kind`.
enum class Room_kind {
  // The other kinds start at 1, as a List does; a List throws when indexed with this one.
  none = 0,
  open_floor = 1,
  stone_block = 2,
  monster_room = 3,
  trap = 4,
  flame_trap = 5,
  kennel = 6,
  monster_kennel = 7,
  trap_kennel = 8,
  tinkers_bench = 9,
  ember_shrine = 10,
  boulder_shrine = 11,
  gale_shrine = 12,
  shadow_shrine = 13,
  star_shrine = 14,
  bone_yard = 15,
  hex_altar = 16,
  double_monster_room = 17,
  double_trap = 18,
  double_flame_trap = 19,
  clockwork_shop = 20,
  inferno_temple = 21,
  mountain_temple = 22,
  tempest_temple = 23,
  eclipse_temple = 24,
  cosmos_temple = 25,
  ossuary = 26,
  great_hex_altar = 27,
  black_fang_altar = 28,
  corridor_across = 29,
  corridor_along = 30,
  bend_down_right = 31,
  bend_up_right = 32,
  bend_up_left = 33,
  bend_left_down = 34,
  fork_down = 35,
  fork_right = 36,
  fork_up = 37,
  fork_left = 38,
  stairs_up = 39,
  stairs_down = 40,
  hounds_rest = 41,
  spike_forge = 42,
  claw_totem = 43,
  hide_totem = 44,
  blood_pool = 45,
  stairs_both = 46,
  bless_spring = 47,
  fear_trap = 48,
  teleport_trap = 49,
  mending_idol = 50,
  double_fear_trap = 51,
  double_teleport_trap = 52,
  training = 53,
  advanced_training = 54,
  kennel_2 = 55,
  great_claw_totem = 56,
  great_hide_totem = 57,
  herb = 58,
  melody = 59,
  star_light = 60,
  blood_fountain = 61,
  throne = 62,
  core = 63,
  alchemy = 64,
  dead_end_up = 65,
  dead_end_left = 66,
  dead_end_down = 67,
  dead_end_right = 68,
  master_trapworks = 69,
  hall_of_the_pack = 70,
  farm = 71,
  hard_stone_block = 72,
  soil_block = 73,
  rubble = 74,
};
constexpr Room_kind last_room_kind = Room_kind::rubble;
// Comes to 74 with rubble as the last. The kind none is not counted, though the room files,
// numbered from 0, include one for it.
constexpr int room_kind_count = static_cast<int>(last_room_kind);

// Ground that has not been dug.
constexpr bool is_block(Room_kind kind) {
  // Tested by name because the blocks are not neighbours: their numbers are 2, 72 and 73.
  return kind == Room_kind::soil_block || kind == Room_kind::stone_block ||
         kind == Room_kind::hard_stone_block;
}

// Whatever is not ruled out passes, none and the traps included, so a new kind that bars the way
// must be added here or to is_block.
constexpr bool is_walkable(Room_kind kind) {
  return !is_block(kind) && kind != Room_kind::rubble;
}

}  // namespace tarnwick
