#include "simulation/entry.hpp"

#include "shell/arithmetic.hpp"
#include "simulation/showing.hpp"
#include "world/adv.hpp"

namespace tarnwick {
namespace {

constexpr int wave_interval = 12;      // ticks between two members of a wave
constexpr int entries_per_decay = 30;  // regular entries that cost one point of reputation

void admit(bool regular_yn) {
  const db_adventurer& adv = Adv::get_adv_data(Adv_kind::entrance, Dungeon::entrance, regular_yn);
  events().head_count_changed(adv.at_floor);
  if (is_shown(adv)) events().adventurer_appeared(adv);
}

}  // namespace

void Entry::advance() {
  admit_regulars();
  admit_wave();
}

void Entry::admit_regulars() {
  Adv::adv_num_day =
      Adv::adv_default_num_day + round_up(Exact{Dungeon::dungeon_reputation} / Main::adv_count_num);
  if (Adv::normal_adv_num >= Main::limit_adv) return;

  add_to(adv_enter_timer_, Main::run_speed);
  if (adv_enter_timer_ < static_cast<double>(Main::game_timer_day) / Adv::adv_num_day) return;
  adv_enter_timer_ = 0;
  admit(true);

  if (++reputation_adv_num_ < entries_per_decay) return;
  reputation_adv_num_ = 0;
  Dungeon::dungeon_reputation_count(Change::remove, Reputation_kind::decay);
}

// A wave does not wait for the player's limit.
void Entry::admit_wave() {
  if (Adv::adv_wave_num <= 0) return;

  adv_wave_count_ += Main::run_speed;
  if (adv_wave_count_ < wave_interval) return;
  adv_wave_count_ = 0;
  --Adv::adv_wave_num;
  admit(false);
}

}  // namespace tarnwick
