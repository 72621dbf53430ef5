/*
 * Drives the game through its days and checks what falls due at a given tick: the music fade, the
 * auto-save, the feeding at dawn, chance events and the entry of adventurers. The fixture jumps
 * the timer to the end of a half day, so that a test need not run the thousands of ticks before
 * it. Passes and ticks differ: run() counts passes, and a pass advances the timer by run_speed
 * ticks.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "support/running_game.hpp"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Days : public Running_game {
 protected:
  // Skips to the last tick of this half day, and runs it.
  void end_half_day() {
    // The timer runs on through the night, so with a day of 11520 ticks it is set to 5759 by day
    // or 11519 by night, and the pass that follows crosses the boundary.
    Main::game_timer = (Main::daytime_yn ? Main::game_timer_day / 2 : Main::game_timer_day) - 1;
    run(1);
  }

  int passes_to_next_entry() {
    const int last = Adv::adv_idd;
    return run_until([&] { return Adv::adv_idd != last; });
  }
};

struct Diary : Game_events {
  void music_fade_began() override { lines.push_back(fmt::format("{} fade begins", Main::game_timer)); }
  void music_faded(int steps) override {
    lines.push_back(fmt::format("{} fade {}", Main::game_timer, steps));
  }
  // The flag has already been turned when this is called, so true means that dawn has just come.
  void half_day_began() override { lines.emplace_back(Main::daytime_yn ? "dawn" : "dusk"); }
  void auto_save_due() override { lines.push_back(fmt::format("{} save", Main::game_timer)); }

  std::vector<std::string> lines;
  // Declared after the lines, so that the list exists before the watching begins and outlives it.
  Watching watching{*this};
};

TEST_F(Days, end_with_a_fade_and_a_save_at_dusk_and_at_dawn) {
  Diary diary;
  run(Main::game_timer_day / 2);
  EXPECT_THAT(diary.lines, ElementsAre("5616 fade begins", "5639 fade 1", "5663 fade 2", "5687 fade 3",
                                       "5711 fade 4", "5735 fade 5", "5759 fade 6", "dusk", "5760 save"));

  diary.lines.clear();
  Main::run_speed = 2;
  // At two ticks a pass, 2880 passes cover the whole night of 5760 ticks, and the fade steps
  // reported go up by two.
  run(Main::game_timer_day / 4);
  EXPECT_THAT(diary.lines, ElementsAre("11376 fade begins", "11398 fade 2", "11422 fade 4", "11446 fade 6",
                                       "11470 fade 8", "11494 fade 10", "11518 fade 12", "dawn", "0 save"));
  EXPECT_EQ(Main::game_day, 2);
}

TEST_F(Days, begin_with_feeding_fading_fame_and_new_professions) {
  for (const int star : {3, 3, 1}) {
    add_monster(Monster::monster_base_arr.find([&](const db_monster& kind) { return kind.star == star; }));
  }
  // A meal costs a monster's stars: 5 - 3 leaves 2, too little for the second, which goes hungry,
  // but the third still gets its 1.
  Main::set_r_value(Resource::food, 5);
  Dungeon::dungeon_reputation = 10;
  Main::game_day = 3;
  Main::daytime_yn = false;

  end_half_day();

  EXPECT_FALSE(Monster::monster_arr[1].hungry_yn);
  EXPECT_TRUE(Monster::monster_arr[2].hungry_yn);
  EXPECT_FALSE(Monster::monster_arr[3].hungry_yn);
  EXPECT_EQ(Main::get_r_value(Resource::food), 1);
  EXPECT_EQ(heard.hints.at(0).kind, Hint_kind::lack_of_food);
  EXPECT_EQ(Dungeon::dungeon_reputation, 9);
  EXPECT_TRUE(Adv::adv_unlock_stat_arr[13]);
  EXPECT_FALSE(Adv::adv_unlock_stat_arr[5]);
}

TEST_F(Days, bring_each_event_as_often_as_it_is_meant_to_come_and_waves_only_at_dawn) {
  constexpr int days = 1000;
  Main::game_day = 40;
  std::map<std::string, int> seen;
  for (int half = 0; half < 2 * days; ++half) {
    heard.hints.clear();
    end_half_day();
    for (const auto& hint : heard.hints) {
      ++seen[hint.text];
      if (hint.kind == Hint_kind::room_collapsed) build(Room_kind::open_floor, hint.place);
    }
    EXPECT_TRUE(Main::daytime_yn || Adv::adv_wave_num == 0);
    // Cleared so that the check above judges the next half day by its own wave alone.
    Adv::adv_wave_num = 0;
    Adv::clear_adv();
  }
  // The margins are about three standard deviations of independent draws: 18 for 2000 draws at
  // 0.21, hence 55 around 420.
  EXPECT_NEAR(seen["IDS_TEXT_ROOM_COLLAPSED"], 0.21 * 2 * days, 55);
  EXPECT_NEAR(seen["IDS_TEXT_DWARF_GROUP"], 0.20 * 2 * days, 55);
  EXPECT_NEAR(seen["IDS_TEXT_DWARF_WAVE"], 0.02 * 2 * days, 20);
  EXPECT_NEAR(seen["IDS_TEXT_ADV_WAVE"], 0.05 * days, 20);
}

TEST_F(Days, let_adventurers_in_faster_as_fame_grows_and_every_thirtieth_costs_some) {
  build(Room_kind::stone_block, {1, 1, 2});  // so that they leave again at once
  Main::limit_adv = 200;
  EXPECT_EQ(passes_to_next_entry(), 1);
  EXPECT_EQ(passes_to_next_entry(), 192);
  Dungeon::dungeon_reputation = 91;
  EXPECT_EQ(passes_to_next_entry(), 165);

  run_until([] { return Dungeon::dungeon_reputation == 90; });
  EXPECT_EQ(Adv::adv_idd, 30);
}

TEST_F(Days, hold_regulars_at_the_limit_but_not_a_wave) {
  Main::limit_adv = 1;
  Adv::adv_wave_num = 45;
  // The wave of 45 and the one regular that the limit allows make 46 entries, the last of them
  // within the next hundred passes.
  run(45 * 12 - 1);
  EXPECT_EQ(Adv::adv_idd, 45);
  run(100);
  EXPECT_EQ(Adv::adv_idd, 46);
}

}  // namespace
}  // namespace tarnwick
