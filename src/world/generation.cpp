// New floors, and the dungeon that every game starts with.

#include <array>
#include <string_view>

#include "platform/random.hpp"
#include "shell/arithmetic.hpp"
#include "world/adv.hpp"
#include "world/dungeon.hpp"
#include "world/facilities.hpp"
#include "world/new_game_settings.hpp"

namespace tarnwick {
namespace {

// By Terrain.
constexpr Slots<Room_kind, terrain_count> undug_kinds{
    {Room_kind::soil_block, Room_kind::stone_block, Room_kind::hard_stone_block, Room_kind::open_floor}};

// The top left corner of floors 0 to 2, row by row. A blank stays as it was rolled.
// clang-format off
constexpr std::array<std::array<std::string_view, 5>, 3> starting_layout{{
    {">"},

    {"<   >",
     ".....",
     "....."},

    {"....<",
     ".^...",
     "K^...",
     "T",
     "C"},
}};
// clang-format on

Room_kind kind_drawn_as(char sign) {
  switch (sign) {
    case '<': return Room_kind::stairs_up;
    case '>': return Room_kind::stairs_down;
    case '^': return Room_kind::trap;
    case 'K': return Room_kind::kennel;
    case 'T': return Room_kind::throne;
    case 'C': return Room_kind::core;
    // A full stop lands here, as floor dug from the start.
    default: return Room_kind::open_floor;
  }
}

void add_starting_room(Place place, Room_kind kind) {
  // The cell was rolled before and may be stone, so its terrain is set anew. The room must be in
  // the cell before `add_facilities`, which reads the kind from there.
  Dungeon::cell(place).set_terrain(Terrain::soil);
  Dungeon::cell(place).set_room(kind);
  add_facilities(place);
  // Lets out every dog, beyond the default number. Those already out are passed over, so their
  // force isn't counted again.
  for (db_doggy& dog : dogs_at(place)) set_dog_open(Dog_kind::first, dog, true);
}

}  // namespace

void Dungeon::init_vars_new_game(const New_game_settings& settings) {
  dungeon_width = settings.setting_dungeon_width;
  dungeon_height = settings.setting_dungeon_height;
  terrain_content_arr = {settings.setting_terrain_1, settings.setting_terrain_2, settings.setting_terrain_3,
                         settings.setting_terrain_4};
  // Needs the size and the terrain shares set above, and must come before the layout, which it
  // would otherwise roll over.
  set_dungeon(0, max_floor + 1);

  for (int floor = 0; floor < std::ssize(starting_layout); ++floor) {
    for (int y = 1; y <= std::ssize(starting_layout[floor]); ++y) {
      const std::string_view row = starting_layout[floor][y - 1];
      for (int x = 1; x <= std::ssize(row); ++x) {
        // Text counts from 0 and areas from 1: in "<   >" the stairs land at x 1 and 5, and x 2 to
        // 4 keep their rolled cells.
        if (row[x - 1] != ' ') add_starting_room({floor, x, y}, kind_drawn_as(row[x - 1]));
      }
    }
  }
}

void Dungeon::set_dungeon(int first_floor, int last_floor) {
  // The array only grows, so rolling a few floors anew leaves deeper ones in place. The lists of
  // people are kept at the same length.
  if (std::ssize(dungeon_arr) <= last_floor) dungeon_arr.resize(last_floor + 1);
  Adv::floor_people_no_arr.resize(dungeon_arr.size());
  for (int floor = first_floor; floor <= last_floor; ++floor) {
    dungeon_arr[floor] = roll_floor(floor, dungeon_width, dungeon_height, terrain_content_arr);
    Adv::floor_people_no_arr[floor].clear();
  }
}

// Takes each share off the roll until the rest fits. With shares of 50, 30, 15 and 5, a roll of 85
// leaves 35, then 5, which fits in 15: hard stone. The last terrain isn't tested, so it takes
// whatever remains, even if the shares add up to less than 100.
db_dungeon Dungeon::roll_cell(const List<int>& mix) {
  int roll = random_pick(100);
  int terrain = number_of(Terrain::soil);
  while (terrain < terrain_count && roll > mix[terrain]) roll -= mix[terrain++];

  db_dungeon cell;
  cell.set_terrain(Terrain{terrain});
  cell.set_room(undug_kinds[terrain]);
  return cell;
}

Dungeon::Floor Dungeon::roll_floor(int floor, int width, int height, const List<int>& mix) {
  // One more each way, because areas count from 1; index 0 is spare.
  Floor columns(width + 1, std::vector<db_dungeon>(height + 1));
  // Floor 0 isn't rolled: its cells stay as they are by default.
  if (floor == 0) return columns;
  for (auto& column : columns) {
    for (db_dungeon& area : column) area = roll_cell(mix);
  }
  return columns;
}

}  // namespace tarnwick
