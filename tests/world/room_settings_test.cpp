/*
 * Checks the settings a player can change in a finished room: trap levels, which dogs are let out,
 * and how a dog's points are split. Each test builds the room, calls a setter and compares its
 * answer with the facility and the dungeon's force. A setter returns true only when something
 * changed, and traps and dogs are numbered from 1 in the calls but from 0 in the lists.
 */
#include "world/room_settings.hpp"

#include "build/construction.hpp"
#include "support/fresh_game.hpp"
#include "world/facilities.hpp"

namespace tarnwick {
namespace {

constexpr Place room{1, 3, 3};

using Room_settings = Fresh_game;

TEST_F(Room_settings, a_trap_moves_between_level_1_and_its_own_kinds_limit_and_the_force_follows) {
  Build_room_click::build_room(Room_kind::double_flame_trap, room);
  const int force = Dungeon::dungeon_force;
  // The limit is changed after building, so it is read at each step and not fixed when the trap is
  // made.
  Trap::flame_trap_limit_lv = 3;

  EXPECT_FALSE(step_trap_lv(room, 2, -1));
  EXPECT_TRUE(step_trap_lv(room, 2, +1));
  EXPECT_TRUE(step_trap_lv(room, 2, +1));
  EXPECT_FALSE(step_trap_lv(room, 2, +1));
  EXPECT_EQ(facilities_at(room)[0].lv, 1);
  EXPECT_EQ(facilities_at(room)[1].lv, 3);
  // Two levels gained at 2 points of force each; the refused steps added nothing.
  EXPECT_EQ(Dungeon::dungeon_force, force + 4);

  EXPECT_TRUE(step_trap_lv(room, 2, -1));
  EXPECT_EQ(Dungeon::dungeon_force, force + 2);
}

TEST_F(Room_settings, a_dog_counts_toward_the_force_once_while_it_is_let_out) {
  Build_room_click::build_room(Room_kind::kennel_2, room);
  const int force = Dungeon::dungeon_force;

  EXPECT_TRUE(switch_dog(room, 4, true));
  EXPECT_FALSE(switch_dog(room, 4, true));
  EXPECT_TRUE(dogs_at(room)[3].open_yn);
  EXPECT_EQ(Dungeon::dungeon_force, force + 2);

  // A dead dog can still be shut in, and its 2 points of force go with it.
  dogs_at(room)[3].live_yn = false;
  EXPECT_TRUE(switch_dog(room, 4, false));
  EXPECT_EQ(Dungeon::dungeon_force, force);
}

TEST_F(Room_settings, a_dogs_points_keep_their_sum_and_a_long_step_stops_at_the_end) {
  Build_room_click::build_room(Room_kind::kennel, room);
  db_doggy& dog = dogs_at(room)[0];
  struct Case {
    int atk, points, expected;
  };
  // Attack and defence share 20 points and each keeps at least 1, so attack runs from 1 to 19. A
  // step of 5 from 17 would reach 22 and stops at 19, while one that cannot move at all, such as
  // 19 by 1, returns false.
  for (const auto [atk, points, expected] : {Case{1, -1, 1},
                                             {1, -5, 1},
                                             {1, 5, 6},
                                             {3, -5, 1},
                                             {17, 5, 19},
                                             {14, 5, 19},
                                             {19, 1, 19},
                                             {19, -1, 18}}) {
    SCOPED_TRACE(testing::Message() << atk << " by " << points);
    dog.atk = atk;
    dog.def = 20 - atk;
    EXPECT_EQ(shift_dog_attack(room, 1, points), expected != atk);
    EXPECT_EQ(dog.atk, expected);
    EXPECT_EQ(dog.def, 20 - expected);
  }
}

TEST_F(Room_settings, nothing_is_set_in_a_room_that_has_no_such_trap_or_dog) {
  // One room has a trap without a level to set, the other has nothing; both refuse quietly.
  for (const Room_kind kind : {Room_kind::fear_trap, Room_kind::rubble}) {
    Build_room_click::build_room(kind, room);
    EXPECT_FALSE(step_trap_lv(room, 1, +1));
    EXPECT_FALSE(switch_dog(room, 2, true));
    EXPECT_FALSE(shift_dog_attack(room, 1, +1));
  }
}

}  // namespace
}  // namespace tarnwick
