/*
 * Drives the day: `advance` adds time, fades the music near the end of each half and, once the
 * half is over, turns day into night or back. The order then matters: `daytime_yn` flips first,
 * because the steps after it go by the new value, and the save is announced last, after the events
 * of the turn.
 */
#include "simulation/clock.hpp"

#include <utility>

#include "build/construction.hpp"
#include "platform/random.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "world/adv.hpp"
#include "world/events.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

constexpr int fade_time = 6 * Main::fps_num;  // the music fades over the end of each half day

// The oldest eat first, and each gets all that it needs or nothing.
void feed_monsters() {
  bool lacking = false;
  for (db_monster& monster : Monster::monster_arr) {
    // With 5 food and stars of 3, 3 and 2, the first eats, the second goes hungry and the third
    // still gets the remaining 2.
    monster.hungry_yn = Main::get_r_value(Resource::food) < monster.star;
    if (!monster.hungry_yn) Main::add_r_value(Resource::food, -monster.star);
    lacking |= monster.hungry_yn;
  }
  if (lacking) events().make_new_hint(Hint_kind::lack_of_food, Lang::text_hint_lack_food, 0, {});
}

void begin_day() {
  Main::game_timer = 0;
  add_to(Main::game_day, 1);
  Dungeon::dungeon_reputation_count(Change::remove, Reputation_kind::decay);
  feed_monsters();
  for (int pro = 1; pro <= profession_count; ++pro) {
    if (Main::game_day >= Adv::adv_profession_time[pro]) Adv::adv_unlock_stat_arr[pro] = true;
  }
}

void adv_wave_by_day() {
  // The flag has already flipped, so this means dawn; at dusk the event's share of the roll passes
  // without effect.
  if (Main::daytime_yn) Adv::adv_wave();
}

// What may happen at dusk and at dawn: one of these, or nothing.
struct Day_event {
  int chance;  // in percent
  void (*happen)();
};
constexpr std::array<Day_event, 5> day_events{{
    {20, [] { Build_room_click::collapse_event(Collapse::small); }},
    {20, [] { Adv::dwarf_wave(Dwarf_event::group); }},
    {2, [] { Adv::dwarf_wave(Dwarf_event::wave); }},
    {5, adv_wave_by_day},
    {1, [] { Build_room_click::collapse_event(Collapse::large); }},
}};

void judge_day_event() {
  // A roll of 41 goes to 21, 1 and then -1, which picks the third event. The chances add up to 48,
  // so a roll of 49 or more outlasts the table and nothing happens.
  int roll = random_pick(100);
  for (const Day_event& event : day_events) {
    roll -= event.chance;
    if (roll <= 0) return event.happen();
  }
}

}  // namespace

void Clock::advance() {
  add_to(Main::game_timer, Main::run_speed);
  // The timer runs on through dusk and is reset only at dawn, so night ends at the full day's
  // length.
  const int half_ends = Main::daytime_yn ? Main::game_timer_day / 2 : Main::game_timer_day;
  if (Main::game_timer >= half_ends - fade_time) fade_music();
  if (Main::game_timer < half_ends) return;

  music_begin_yn_ = false;
  fade_steps_ = 0;
  Main::daytime_yn = !Main::daytime_yn;
  if (Main::daytime_yn) begin_day();
  events().half_day_began();
  judge_day_event();
  events().auto_save_due();
}

void Clock::fade_music() {
  if (!std::exchange(music_begin_yn_, true)) events().music_fade_began();
  music_counter_ += Main::run_speed;
  if (music_counter_ < Main::fps_num) return;
  music_counter_ = 0;
  fade_steps_ += Main::run_speed;
  events().music_faded(fade_steps_);
}

}  // namespace tarnwick
