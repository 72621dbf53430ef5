/*
 * Checks the room catalogue against the rules that tie its columns together, and what a new game
 * lets the player build. The tests walk the kinds by number, from 1 to room_kind_count, so a new
 * kind is covered as soon as it has a row. Exits are compared as direction numbers in the order of
 * ways_out.
 */
#include "catalogue/room.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <vector>

#include "shell/arithmetic.hpp"
#include "support/fresh_game.hpp"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::Key;
using Rooms = Fresh_game;

TEST_F(Rooms, EveryKindHasItsOwnRowOnItsOwnTab) {
  std::map<int, std::vector<Room_kind>> on_tab;
  for (int kind = 1; kind <= room_kind_count; ++kind) {
    const db_room& room = Room::area_arr[kind];
    EXPECT_EQ(number_of(room.no), kind);
    EXPECT_EQ(room.namee, "IDS_TEXT_ROOM_NAME_" + std::to_string(kind));
    EXPECT_EQ(room.room_hp, room.destroy_yn ? 100 : 0) << kind;
    bool lends_its_floor_an_effect = false;
    for (int code = 1; code <= effect_count; ++code)
      lends_its_floor_an_effect |= room.effect(Effect{code}) > 0;
    if (lends_its_floor_an_effect) {
      EXPECT_EQ(room.sortt, 2) << kind;
    }
    // Exactly one of the two must hold: a room with an effect has no text, and a room without one
    // must have it.
    EXPECT_EQ(room.dsc.empty(), lends_its_floor_an_effect)
        << kind << ": its card tells its effects, or else its text";
    on_tab[room.sortt].push_back(room.no);
  }
  // The map is sorted by tab, so this also fails on a tab outside 0 to 3.
  EXPECT_THAT(on_tab, ElementsAre(Key(0), Key(1), Key(2), Key(3)));
  EXPECT_THAT(on_tab[0], ElementsAre(Room_kind::hard_stone_block, Room_kind::rubble)) << "never offered";
}

TEST_F(Rooms, ExitsFollowTheShapeOfTheRoom) {
  const auto exits = [](Room_kind kind) {
    std::vector<int> open;
    for (Direction way : ways_out) {
      if (Room::area_arr[kind].opens(way)) open.push_back(number_of(way));
    }
    return open;
  };
  EXPECT_THAT(exits(Room_kind::bend_down_right), ElementsAre(3, 4));
  EXPECT_THAT(exits(Room_kind::dead_end_left), ElementsAre(2));
  // Stairs open to all four sides, and then by 5 upwards or by 6 downwards.
  EXPECT_THAT(exits(Room_kind::stairs_up), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(exits(Room_kind::stairs_down), ElementsAre(1, 2, 3, 4, 6));
  EXPECT_THAT(exits(Room_kind::rubble), ElementsAre());
}

TEST_F(Rooms, ANewGameOffersTheBasicsAndNoSecondThroneOrCore) {
  std::vector<int> usable;
  for (int kind = 1; kind <= room_kind_count; ++kind) {
    if (Room::area_stat_arr[kind].can_use) usable.push_back(kind);
  }
  EXPECT_THAT(usable, ElementsAre(1, 2, 3, 4, 6, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 62, 63, 64,
                                  65, 66, 67, 68, 73));
  // This is how many more may be placed: none, as the dungeon starts with one of each.
  EXPECT_EQ(Room::get_room_num(Room_kind::throne), 0);
  EXPECT_EQ(Room::get_room_num(Room_kind::core), 0);
  EXPECT_EQ(Room::get_room_num(Room_kind::trap), 999'999);
}

}  // namespace
}  // namespace tarnwick
