/*
 * Checks what happens when adventurers arrive in a room: fights with monsters and dogs, traps and
 * lures, theft of the item, and blows against rooms and the core. A test builds a room, usually in
 * the hall, stations its defenders, lets adventurers arrive and runs a single pass, after which
 * the records show the outcome. Effects that leave no record, such as sounds and gauges, are
 * caught by a listener. It is created after the setting up, so that it hears the pass and not the
 * building.
 */
#include <gmock/gmock.h>

#include <limits>

#include "catalogue/equipment.hpp"
#include "support/running_game.hpp"
#include "world/facilities.hpp"
#include "world/items.hpp"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Encounters : public Running_game {
 protected:
  static db_monster& guard(int slot, int hp, int atk) {
    // The figures are written after stationing, so they replace whatever the catalogue and the
    // floor gave the monster. A defence of 10 makes an attack of 10 take 100 / 20 = 5 hit points.
    db_monster& monster = station(add_monster(), hall, slot);
    monster.hp = monster.max_hp = hp;
    monster.atk = atk;
    monster.def = 10;
    return monster;
  }

  static void build_ready(Room_kind kind) {
    // Gives every facility of the room a full day of running time, so that it can act in the first
    // pass without a wait.
    for (db_facility& trap : facilities_at(build(kind, hall))) trap.running_time = Main::game_timer_day;
  }
};

struct Listener : Game_events {
  void battle_sound(Battle_sound sound) override { sounds.push_back(sound); }
  void gauge_changed(Place place, int slot, Gauge gauge) override {
    // Cycle gauges are left out, so that the list holds just what the fighting changed.
    if (gauge.kind != Gauge::Kind::cycle) bars.emplace_back(place, slot, gauge.kind, gauge.value);
  }
  void core_broken() override { ++cores_broken; }

  std::vector<Battle_sound> sounds;
  std::vector<std::tuple<Place, int, Gauge::Kind, int>> bars;
  int cores_broken = 0;
  Watching watching{*this};
};

TEST_F(Encounters, two_monsters_each_strike_first_and_are_struck_back) {
  build(Room_kind::double_monster_room, hall);
  place_item(1, hall);
  // Added first but put in slot 2. The bars below show that it also fights first, so the order of
  // the monster list decides and not the slot.
  guard(2, 5, 10);
  guard(1, 50, 20);
  const db_adventurer& adv = arriving_at(hall);
  const Listener listener;

  run(1);

  // Attacks of 10 and 20 against a defence of 10 take 5 and 400 / 30 = 13. The first monster hurts
  // the adventurer although it dies in the exchange, because it strikes before it is struck.
  EXPECT_EQ(adv.hp, 100 - 5 - 13);
  EXPECT_EQ(adv.sati, 4);
  EXPECT_EQ(adv.eq, 0) << "one monster still guards the item";
  EXPECT_EQ(Monster::monster_arr[1].dead_time, 1);
  EXPECT_GT(Monster::monster_arr[2].expp, 0);
  EXPECT_EQ(gained(Resource::resentment), 15);
  EXPECT_THAT(listener.sounds, ElementsAre(Battle_sound::fight, Battle_sound::creature_dead));
  EXPECT_THAT(listener.bars, ElementsAre(std::tuple{hall, 2, Gauge::Kind::revival, 0},
                                         std::tuple{hall, 1, Gauge::Kind::hit_points, 45}));
}

TEST_F(Encounters, a_killing_blow_is_not_answered_and_steals_life_only_for_what_it_took) {
  build(Room_kind::blood_fountain, {2, 3, 1});
  build(Room_kind::monster_kennel, hall);
  db_monster& monster = guard(1, 100, 1000);
  // Lowered below the maximum of 100, so that stolen life has room to show.
  monster.hp = 50;
  const db_adventurer& adv = arriving_at(hall, 30);
  run(1);
  EXPECT_EQ(adv.stat, Adv_stat::dying);
  EXPECT_EQ(adv.hp, 0) << "nor does the dog bite";
  // The blow is worth about 990, but only 30 hit points were left to take, and a tenth of those is
  // 3.
  EXPECT_EQ(monster.hp, 53);
}

TEST_F(Encounters, a_monster_that_rises_again_still_counts_as_killed) {
  build(Room_kind::monster_room, hall);
  Monster::monster_talent_arr.push({.sortt = Talent_sort::rise_again});
  db_monster& monster = station(add_monster(1, 10), hall);
  monster.talent_arr[1] = Monster::monster_talent_arr.count();
  monster.hp = 1;
  const db_adventurer& adv = arriving_at(hall, 1000);
  run(1);
  EXPECT_EQ(monster.hp, monster.max_hp);
  // Full hit points alone would also fit a monster that was never beaten; the satisfaction shows
  // that the kill was counted.
  EXPECT_EQ(adv.sati, 40);
}

TEST_F(Encounters, the_item_is_stolen_once_its_last_guard_has_fallen) {
  build(Room_kind::monster_room, hall);
  place_item(1, hall);
  guard(1, 5, 10);
  const db_adventurer& adv = arriving_at(hall);
  run(1);
  EXPECT_EQ(adv.eq, 1);
  EXPECT_EQ(Dungeon::dungeon_reputation, 0);
  ASSERT_EQ(heard.hints.size(), 1);
  EXPECT_EQ(heard.hints[0].kind, Hint_kind::item_stolen);
}

TEST_F(Encounters, each_adventurer_meets_the_first_dog_that_is_alive_and_let_out) {
  const Place kennel{2, 1, 3};
  // Dog 1 is shut in and stays unhurt. The first comer kills dog 2, so the second passes over both
  // and takes 5 of the 20 hit points of dog 3.
  set_dog_open(Dog_kind::first, Doggy::doggy_arr[1], false);
  arriving_at(kennel, 100, 30);
  arriving_at(kennel);
  run(1);
  EXPECT_EQ(Adv::adv_arr[1].hp, 95);
  EXPECT_EQ(Adv::adv_arr[1].sati, 3);
  EXPECT_EQ(Doggy::doggy_arr[1].hp, 20);
  EXPECT_FALSE(Doggy::doggy_arr[2].live_yn);
  EXPECT_EQ(Doggy::doggy_arr[3].hp, 15);
  EXPECT_EQ(Main::doggy_dead, 1);
  EXPECT_EQ(gained(Resource::resentment), 10);
}

TEST_F(Encounters, a_double_trap_fires_twice_and_the_third_comer_takes_the_item) {
  build_ready(Room_kind::double_trap);
  place_item(1, hall);
  // The room has two traps, and each is spent on one comer. The third finds nothing left to stop
  // him from taking the item.
  for (int comer = 0; comer < 3; ++comer) arriving_at(hall);
  run(1);
  EXPECT_EQ(Adv::adv_arr[1].hp, 95);
  EXPECT_EQ(Adv::adv_arr[2].hp, 95);
  EXPECT_EQ(Adv::adv_arr[3].hp, 100);
  EXPECT_EQ(Adv::adv_arr[3].eq, 1);
}

TEST_F(Encounters, traps_and_lures_act_as_their_kind_and_the_profession_have_it) {
  using enum Room_kind;
  using enum Adv_stat;
  constexpr int knight = 4;
  constexpr int thief = 5;
  constexpr int priest = 6;
  // Hit points, attack, satisfaction, state and triggers counted, from 40 of 100, 10 and 0 of 100.
  using Outcome = std::tuple<int, int, int, Adv_stat, int>;
  const std::tuple<Room_kind, int, Outcome> cases[] = {
      {flame_trap, knight, {32, 10, 0, normal, 1}},   {flame_trap, thief, {40, 10, 6, normal, 0}},
      {fear_trap, knight, {40, 8, 0, afraid, 0}},     {fear_trap, thief, {40, 10, 6, normal, 1}},
      {fear_trap, priest, {40, 10, 0, normal, 1}},    {teleport_trap, priest, {40, 10, 0, leaving, 1}},
      {teleport_trap, thief, {40, 10, 6, normal, 0}}, {bless_spring, thief, {90, 10, 10, normal, 0}},
      {herb, knight, {100, 10, 0, normal, 0}},        {melody, knight, {40, 10, 20, normal, 0}},
      {star_light, knight, {40, 13, 0, normal, 0}},
  };
  // The room is rebuilt and the adventurers are cleared for each case, so that no spent trap or
  // changed figure carries over. The trigger count runs on through the game and is set back for
  // the same reason.
  for (const auto& [kind, pro, outcome] : cases) {
    build_ready(kind);
    db_adventurer& adv = arriving_at(hall);
    adv.pro = pro;
    // Below the maximum of 100, so that both healing and its upper limit can be seen.
    adv.hp = 40;
    Main::trap_trigger = 0;
    run(1);
    EXPECT_EQ(Outcome(adv.hp, adv.atk, adv.sati, adv.stat, Main::trap_trigger), outcome);
    // The facility is used up in every case, even where the profession escapes its effect.
    EXPECT_FALSE(facilities_at(hall).front().running_yn);
    Adv::clear_adv();
  }
}

TEST_F(Encounters, the_afraid_spend_no_fear_trap_and_a_spring_calms_them) {
  build_ready(Room_kind::fear_trap);
  arriving_at(hall).stat = Adv_stat::afraid;
  run(1);
  EXPECT_TRUE(facilities_at(hall).front().running_yn);

  build_ready(Room_kind::bless_spring);
  Adv::clear_adv();
  db_adventurer& adv = arriving_at(hall, 100, 8, 9);
  adv.stat = Adv_stat::afraid;
  run(1);
  // Calming gives back what fear took: the attack returns from 8 to 10, the reverse of the fear
  // trap's case above, and the defence from 9 to 11.
  EXPECT_EQ(std::tuple(adv.stat, adv.atk, adv.def), std::tuple(Adv_stat::normal, 10, 11));
}

TEST_F(Encounters, star_light_cannot_overflow_an_adventurer) {
  constexpr int most = std::numeric_limits<int>::max();
  build_ready(Room_kind::star_light);
  const db_adventurer& adv = arriving_at(hall, 100, most - 1);
  run(1);
  EXPECT_EQ(adv.atk, most);
}

TEST_F(Encounters, a_broken_room_loses_its_effect_once_and_monsters_keep_their_share) {
  build(Room_kind::tempest_temple, {2, 3, 1});
  // A single blow of 10 is enough to break the temple.
  Dungeon::cell({2, 3, 1}).room_hp = 10;
  build(Room_kind::monster_room, hall);
  db_monster& monster = guard(1, 100, 10);
  monster.hp = 60;
  arriving_at({2, 3, 1});
  run(1);
  // The loss of the temple's effect scales the hit points down, here from 60 to 50, rather than
  // leaving them or filling them up.
  EXPECT_EQ(monster.hp, 50);
  ASSERT_EQ(heard.hints.size(), 1);
  EXPECT_EQ(heard.hints[0].kind, Hint_kind::room_destroyed);

  // Replaces a room whose effect has already gone, the step at which it could be taken off a
  // second time.
  build(Room_kind::open_floor, {2, 3, 1});
}

TEST_F(Encounters, each_sound_is_heard_once_a_pass_and_a_crash_anywhere_drowns_the_blows) {
  const auto struck_down = [](Place place) {
    db_adventurer& adv = add_adventurer(place);
    adv.hp = 0;
    adv.stat = Adv_stat::dying;
  };
  const auto striking = [](Place farm, int room_hp) {
    build(Room_kind::farm, farm);
    Dungeon::cell(farm).room_hp = room_hp;
    arriving_at(farm);
  };
  const Listener listener;

  struck_down(hall);
  struck_down(hall);
  struck_down({1, 4, 2});
  striking({2, 4, 3}, 100);
  striking({1, 4, 3}, 10);
  run(1);
  // The crash is on floor 1, which is not shown, yet it is heard because a farm on the shown floor
  // is struck in the same pass and that blow sounds as the crash. Two deaths in the hall give one
  // sound.
  EXPECT_THAT(listener.sounds, ElementsAre(Battle_sound::man_dead, Battle_sound::room_break));

  // The adventurer on the shown floor has just struck and must wait, so this time no blow there
  // can carry the sound of the crash.
  striking({1, 5, 3}, 10);
  run(1);
  EXPECT_EQ(listener.sounds.size(), 2) << "a crash on a floor that is not shown is not heard";
}

TEST_F(Encounters, a_room_is_struck_on_arrival_however_lately_the_last_one_was) {
  build(Room_kind::farm, hall);
  arriving_at(hall).battle_cd_time = Adv::battle_cd_time;
  run(1);
  EXPECT_EQ(Dungeon::cell(hall).room_hp, 90);
}

TEST_F(Encounters, the_core_falls_to_ten_blows_a_second_apart_and_costs_a_fifth_of_everything) {
  arriving_at(Dungeon::core_place());
  const Listener listener;
  // The first blow falls in pass 1 and nine more follow 24 passes apart, which makes 217.
  EXPECT_EQ(run_until([&] { return listener.cores_broken == 1; }), 1 + 9 * 24);
  EXPECT_FALSE(Dungeon::receive_yn);
  EXPECT_EQ(listener.sounds.size(), 10);
  EXPECT_EQ(listener.sounds.back(), Battle_sound::room_break);

  set_resources(30);
  Main::set_r_value(Resource::bone, 12'347);
  pay_for_broken_core();
  // A fifth off 12347 leaves 9877.6, rounded to 9878, and a fifth off 30 leaves 24. Two slots end
  // higher, at 100 and 50, because they are topped up to a minimum.
  const int left[] = {9878, 100, 24, 24, 50};
  for (int slot = 1; slot <= resource_count; ++slot)
    EXPECT_EQ(Main::get_r_value(Resource{slot}), left[slot - 1]);
  EXPECT_TRUE(Adv::adv_arr.empty());
}

}  // namespace
}  // namespace tarnwick
