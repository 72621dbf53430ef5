// Who comes into the dungeon: single adventurers, waves and dwarves.

#include <algorithm>
#include <optional>

#include "catalogue/equipment.hpp"
#include "platform/random.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "world/adv.hpp"
#include "world/events.hpp"

namespace tarnwick {
namespace {

constexpr int highest_base_lv = 100;
constexpr int elite_roll = 7;           // level rolls up to this may bring an item
constexpr int lv_per_item_star = 20;    // of base level
constexpr int first_mapped_floors = 3;  // on an entrance adventurer's map
constexpr Place wave_notice_place{1, 3, 3};

// The fewest in a wave, before the roll and the dungeon's size add to it.
constexpr int smallest_adv_wave = 30;
constexpr int smallest_dwarf_wave = 20;

// By `adv_lv_type`: how much force, or how many days, make one level.
struct Level_rule {
  bool by_force;
  int per_level;
};
constexpr Slots<Level_rule, 6> level_rules{
    {{{true, 100}, {true, 50}, {true, 25}, {false, 10}, {false, 5}, {false, 2}}}};

// By star: the satisfaction wanted for each level.
constexpr Slots<int, 4> sati_per_lv{{10, 15, 20, 25}};

template <class T>
T pick_from(const List<T>& candidates) {
  return candidates[random_pick(candidates.count())];
}

// 0 under a rule that is none of the six.
int base_level() {
  if (Adv::adv_lv_type < 1 || Adv::adv_lv_type > level_rules.count()) return 0;
  const Level_rule rule = level_rules[Adv::adv_lv_type];
  const int progress = rule.by_force ? Dungeon::dungeon_force : Main::game_day;
  return std::min(1 + progress / rule.per_level, highest_base_lv);
}

int level_for(int roll, int base_lv) {
  if (roll == 1) return base_lv + 4 + random_pick(6);
  if (roll <= elite_roll) return base_lv + 2 + random_pick(3);
  if (roll <= 15) return base_lv + random_pick(2);
  if (roll <= 60) return base_lv;
  if (roll <= 85) return random_pick(base_lv);
  return base_lv <= 10 ? 1 : random_pick(10);
}

List<int> unlocked_professions(Adv_kind kind) {
  List<int> professions;
  for (const db_adventurer& row : Adv::adv_base_arr) {
    if (row.sortt == kind && Adv::adv_unlock_stat_arr[row.pro]) professions.push(row.pro);
  }
  return professions;
}

void put_on_the_map(db_adventurer& adv, Place place) {
  const bool from_surface = adv.sortt == Adv_kind::entrance;
  move_to(adv, place);
  adv.max_floor = place.floor;
  if (from_surface) adv.push_route(Dungeon::entrance.toward(Direction::up_stair));
  adv.push_route(place);

  adv.know_yn_arr = Known_areas(Dungeon::dungeon_width, Dungeon::dungeon_height);
  Adv::make_adv_know(adv, 0, std::max(place.floor + 1, from_surface ? first_mapped_floors : 0));
  adv.know_yn_arr.mark(place);
}

// Scales the profession's numbers by the difficulty, and grows them to `lv`.
void set_strength(db_adventurer& adv, int lv) {
  for (int* number : {&adv.max_hp, &adv.atk, &adv.def, &adv.hp_adv, &adv.atk_adv, &adv.def_adv}) {
    *number = round_half_up(*number * Main::adv_adj_num);
  }
  adv.lv = lv;
  adv.max_hp += adv.hp_adv * lv;
  adv.atk += adv.atk_adv * lv;
  adv.def += adv.def_adv * lv;
}

void roll_item(db_adventurer& adv, int base_lv) {
  const int highest_star = round_up(Exact{base_lv} / lv_per_item_star);
  List<int> un_get_eq_arr;
  for (int eq = 1; eq <= item_count; ++eq) {
    if (Equipment::eq_arr[eq].star <= highest_star && Equipment::eq_stat_arr[eq].adv_stock_yn)
      un_get_eq_arr.push(eq);
  }
  if (un_get_eq_arr.empty()) return;

  const int eq = pick_from(un_get_eq_arr);
  if (random_pick(1000) > Equipment::eq_rate_arr[Equipment::eq_arr[eq].star]) return;
  adv.eq = eq;
  Equipment::eq_stat_arr[eq].adv_stock_yn = false;
  adv.max_hp += percent_of(adv.max_hp, Equipment::eq_arr[eq].a_hp);
}

// Novices are there from the first day, and need no word.
void announce_if_first(int pro) {
  if (pro == profession::novice || Main::pro_event_arr[pro] != 0) return;
  Main::pro_event_arr[pro] = 1;
  events().make_new_hint(Hint_kind::new_profession, Lang::text_hint_pro_arr[pro], pro, {});
}

// `smallest`, or 10, 20 or 30 more; larger dungeons draw more.
int roll_wave_size(int smallest) {
  const int areas = Dungeon::dungeon_width * Dungeon::dungeon_height;
  const double factor = areas <= 30 ? 1 : areas <= 100 ? 1.5 : 2;
  const int roll = random_pick(100);
  const int more = roll <= 25 ? 0 : roll <= 65 ? 10 : roll <= 90 ? 20 : 30;
  return round_half_up((smallest + more) * factor);
}

bool can_break_into(Place place) {
  const db_dungeon& cell = Dungeon::cell(place);
  return cell.terrain_walk_yn && is_walkable(cell.area_sort) && cell.area_sort != Room_kind::core;
}

// Where dwarves who tunnel in from one side come out: the first open area of each column, or row.
List<Place> breaches(int floor, Direction side) {
  const bool by_column = side == Direction::up || side == Direction::down;
  const Place corner{floor, side == Direction::right ? Dungeon::dungeon_width : 1,
                     side == Direction::down ? Dungeon::dungeon_height : 1};
  List<Place> found;
  for (Place edge = corner; Dungeon::in_play(edge);
       edge = edge.toward(by_column ? Direction::right : Direction::down)) {
    Place place = edge;
    while (Dungeon::in_play(place) && !can_break_into(place)) place = place.toward(opposite(side));
    if (Dungeon::in_play(place)) found.push(place);
  }
  return found;
}

// Where it came in, if the floor has anywhere for it.
std::optional<Place> make_dwarf(int floor) {
  const List<Place> candidates = breaches(floor, Direction{random_pick(sides.size())});
  if (candidates.empty()) return std::nullopt;
  return place_of(Adv::get_adv_data(Adv_kind::dwarf, pick_from(candidates)));
}

}  // namespace

db_adventurer& Adv::get_adv_data(Adv_kind kind, Place place, bool regular_yn) {
  const int base_lv = base_level();
  db_adventurer& adv = adv_arr.push(adv_base_arr[pick_from(unlocked_professions(kind))]);
  adv_idd = adv_idd < highest_idd ? adv_idd + 1 : 1;
  adv.idd = adv_idd;
  put_on_the_map(adv, place);
  adv.typee = random_pick(10) <= 6 ? 0 : random_pick(5);

  const int adv_lv_stat = random_pick(100);
  set_strength(adv, level_for(adv_lv_stat, base_lv));
  adv.sati_point = round_half_up(Exact{adv.lv} * sati_per_lv[adv.star] * (10 + random_pick(5)) / 10);
  adv.escape_yn = kind == Adv_kind::entrance && random_roll(escape_rate);
  if (adv_lv_stat <= elite_roll) roll_item(adv, base_lv);
  adv.hp = adv.max_hp;

  adv.regular_yn = regular_yn;
  if (regular_yn) ++normal_adv_num;
  refresh_floor_people(Change::add, adv);
  announce_if_first(adv.pro);
  return adv;
}

void Adv::adv_wave() {
  adv_wave_num = roll_wave_size(smallest_adv_wave);
  events().make_new_hint(Hint_kind::invasion, Lang::text_adv_wave, 0, wave_notice_place);
}

void Adv::dwarf_wave(Dwarf_event event) {
  if (unlocked_professions(Adv_kind::dwarf).empty()) return;
  const bool wave = event == Dwarf_event::wave;
  int count = wave ? roll_wave_size(smallest_dwarf_wave) : 0;
  const int floor = random_pick(Dungeon::max_floor);
  if (!wave) count = 1 + random_pick(2);

  std::optional<Place> last;
  for (int made = 0; made < count; ++made) last = make_dwarf(floor);
  if (!last) return;

  events().make_new_hint(Hint_kind::invasion, wave ? Lang::text_dwarf_wave : Lang::text_dwarf_group, 0,
                         *last);
  events().refresh_floors();
  if (floor == Dungeon::now_floor) events().refresh_map();
}

}  // namespace tarnwick
