/*
 * Checks the work that goes on without any adventurer: healing, revival, the resetting of traps,
 * the return of dogs, production and training. Most of these follow one pattern, in which a price
 * is paid, a running time counts up, and the result comes when it is full. Tests therefore measure
 * both the passes needed and the change in resources, often one pass or one coin short of the
 * limit first.
 */
#include "support/running_game.hpp"
#include "world/facilities.hpp"

namespace tarnwick {
namespace {

using Upkeep = Running_game;

db_facility& facility_in(Room_kind kind, Place place) {
  // Takes the first record, so the kind must be one whose room has at least one facility.
  return facilities_at(build(kind, place)).front();
}

TEST_F(Upkeep, monsters_heal_in_reserve_and_in_rooms_only_with_an_effect) {
  build(Room_kind::mending_idol, {1, 2, 2});
  station(add_monster(), build(Room_kind::monster_room, hall));
  station(add_monster(), build(Room_kind::monster_room, {1, 3, 2}));
  add_monster().add_hp = 300;
  for (db_monster& monster : Monster::monster_arr) {
    monster.max_hp = 100;
    monster.hp = 99;
  }

  run(Monster::monster_restore_time);

  EXPECT_EQ(Monster::monster_arr[1].hp, 99);
  EXPECT_EQ(Monster::monster_arr[2].hp, 100);
  // May rise above max_hp, because the 300 added hit points count toward what this monster can
  // hold. The one before it stops at 100.
  EXPECT_EQ(Monster::monster_arr[3].hp, 107);
}

TEST_F(Upkeep, a_dead_monster_revives_once_its_wait_is_over_and_it_can_be_paid_for) {
  db_monster& monster = add_monster();
  monster.hp = 0;
  station(monster, build(Room_kind::monster_room, hall));
  run(1151);
  EXPECT_FALSE(monster.alive());

  set_resources(0);
  // The wait ends while nothing can be paid, so after these ten passes only the price holds the
  // monster back.
  run(10);
  EXPECT_FALSE(monster.alive());

  set_resources(purse);
  run(1);
  EXPECT_EQ(monster.hp, monster.max_hp);
  EXPECT_EQ(gained(Resource::soul), -monster.soul);
}

TEST_F(Upkeep, a_revival_waits_longer_for_each_level_and_costs_less_for_a_talent) {
  Monster::monster_revival_time = 480;
  Monster::monster_talent_arr.push({.sortt = Talent_sort::cheap_revival, .num = 30});
  db_monster& monster = add_monster(1, 10);
  monster.talent_arr[1] = Monster::monster_talent_arr.count();
  monster.bone = 50;
  monster.soul = 0;
  monster.resentment = 10;
  monster.hp = 0;

  run(959);
  EXPECT_FALSE(monster.alive());
  run(1);
  EXPECT_EQ(monster.hp, Monster::full_hp(monster));
  // The talent takes 30% off each part of the price: 50 becomes 35 and 10 becomes 7, while a price
  // of 0 stays 0.
  EXPECT_EQ(gained(Resource::bone), -35);
  EXPECT_EQ(gained(Resource::soul), 0);
  EXPECT_EQ(gained(Resource::resentment), -7);
}

TEST_F(Upkeep, a_spent_trap_waits_for_its_cut_price_and_charges_for_its_cut_time) {
  build(Room_kind::master_trapworks, {2, 3, 1});
  db_facility& trap = facility_in(Room_kind::trap, hall);
  set_trap_lv(Facility_kind::trap, trap, 2);
  trap.running_yn = false;
  // One short of the price of 80. The running time stays at 0 until the trap has been paid for.
  set_resources(79);
  run(5);
  EXPECT_EQ(trap.running_time, 0);

  set_resources(80);
  // Far more passes than needed, to show that the running time stops at 960.
  run(2000);
  EXPECT_EQ(trap.running_time, 960);
  EXPECT_EQ(Main::get_r_value(Resource::bone), 0);
}

TEST_F(Upkeep, a_dead_dog_is_paid_for_after_the_traps_and_comes_back_whole) {
  db_doggy& dog = Doggy::doggy_arr[1];
  dog.hp = -7;
  dog.live_yn = dog.doggy_running_yn = false;
  Trap::trap_arr[1].running_yn = false;
  // Enough for the trap but not for the trap and the dog together, so it shows which of them is
  // served first.
  set_resources(55);
  run(1);
  EXPECT_TRUE(Trap::trap_arr[1].running_yn);
  EXPECT_FALSE(dog.doggy_running_yn);

  set_resources(purse);
  EXPECT_EQ(run_until([&] { return dog.live_yn; }), 1200);
  // Exactly 20, so the dog's hit points are set anew and not added to the -7 it died with.
  EXPECT_EQ(dog.hp, 20);
  EXPECT_EQ(gained(Resource::soul), -40);
}

TEST_F(Upkeep, a_dog_is_cheaper_and_quicker_to_bring_back_on_a_floor_with_kennel_effects) {
  build(Room_kind::hex_altar, {2, 3, 1});    // 10 % off the price
  build(Room_kind::hounds_rest, {2, 4, 1});  // 10 % off the wait
  db_doggy& dog = Doggy::doggy_arr[1];
  dog.live_yn = dog.doggy_running_yn = false;
  dog.running_time = 0;

  // A tenth off the 1200 passes of the test above; the price in soul likewise drops from 40 to 36.
  EXPECT_EQ(run_until([&] { return dog.live_yn; }), 1080);
  EXPECT_EQ(gained(Resource::bone), -9);
  EXPECT_EQ(gained(Resource::soul), -36);
}

TEST_F(Upkeep, production_rooms_deliver_and_pay_again_unless_they_are_broken) {
  facility_in(Room_kind::farm, {2, 3, 1}).running_time = Func::farm_restore_time;
  const db_facility& broken = facility_in(Room_kind::alchemy, {2, 4, 1});
  Dungeon::cell_of(broken).room_hp = 0;
  build(Room_kind::alchemy, hall);

  EXPECT_EQ(run_until([] { return Main::rp_collect == 1; }), 4321);
  run(1);

  EXPECT_EQ(gained(Resource::research_point), 1);
  EXPECT_EQ(gained(Resource::food), 10);
  EXPECT_EQ(Main::food_collect, 10);
  EXPECT_EQ(gained(Resource::bone), -320);
  // The broken room comes first in the list and has not even started, so the research point came
  // from the one in the hall.
  EXPECT_EQ(Func::alchemy_arr[1].running_time, 0);
}

TEST_F(Upkeep, training_rooms_work_only_for_a_monster_and_teach_only_the_living) {
  build(Room_kind::training, {2, 3, 1});
  station(add_monster(), build(Room_kind::advanced_training, hall));
  station(add_monster(), build(Room_kind::training, {2, 4, 1}));
  add_monster().hp = 0;
  station(Monster::monster_arr[3], build(Room_kind::training, {2, 3, 2}));

  run(Func::trainingS_restore_time + 1);

  EXPECT_EQ(Monster::monster_arr[1].expp, 200);
  EXPECT_EQ(Monster::monster_arr[2].expp, 100);
  EXPECT_EQ(Monster::monster_arr[3].expp, 0);
  // The three terms are for the three rooms with a monster. The one with the dead monster pays
  // like the others although it teaches nothing, and the empty room costs nothing.
  EXPECT_EQ(gained(Resource::bone), -25 - 2 * 10 - 2 * 10);
}

}  // namespace
}  // namespace tarnwick
