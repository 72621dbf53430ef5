// Where an adventurer may go, and what pleases it.

#include "shell/arithmetic.hpp"
#include "world/adv.hpp"

namespace tarnwick {
namespace {

// The satisfaction that each event gives one profession.
struct Tastes {
  int creature_lv;  // for each level of a creature killed
  int trap_disarmed;
  int dog_killed;
  int new_floor;
};

// Rows are found by `adv.pro`, counted from 1, so a reordered row would give one profession
// another's tastes. The last two rows are all 0, so no event pleases those professions.
constexpr Slots<Tastes, profession_count> tastes{{{
    {4, 0, 3, 6},
    {6, 0, 3, 2},
    {5, 0, 3, 5},
    {6, 0, 4, 3},
    {3, 6, 2, 4},
    {4, 0, 3, 5},
    {4, 0, 2, 2},
    {3, 0, 2, 3},
    {4, 0, 2, 2},
    {2, 6, 2, 3},
    {2, 0, 2, 3},
    {3, 0, 1, 2},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
}}};

// Only a kill counts the level: at 4 a level, a level 5 creature gives 20. The other events give
// flat amounts and ignore `creature_lv`.
double pleasure(const Tastes& taste, Sati_kind kind, int creature_lv) {
  switch (kind) {
    case Sati_kind::creature_killed: return static_cast<double>(taste.creature_lv) * creature_lv;
    case Sati_kind::trap_disarmed: return taste.trap_disarmed;
    case Sati_kind::dog_killed: return taste.dog_killed;
    case Sati_kind::new_floor: return taste.new_floor;
  }
  return 0;
}

bool passable(Place from, Direction direction) {
  const Place to = from.toward(direction);
  const bool to_surface = to.floor == 0 && direction == Direction::up_stair;
  if (!Dungeon::in_play(to) && !to_surface) return false;
  // The bounds check above must come first, since `cell` throws for a place outside the grid. Both
  // rooms must allow the way, each from its own side.
  if (!Dungeon::room_at(from).opens(direction) || !Dungeon::room_at(to).opens(opposite(direction)))
    return false;

  const db_dungeon& here = Dungeon::cell(from);
  const db_dungeon& ahead = Dungeon::cell(to);
  if (ahead.build_stat == Build_stat::building || ahead.build_stat == Build_stat::reserved) return false;
  // Stairs are settled here because `open_dir_yn_arr` has entries for the four sides only. Water
  // and closed sides therefore do not stop a climb.
  if (is_stair(direction)) return true;
  return ahead.terrain_walk_yn && (here.open_dir_yn_arr[direction] || !here.has_monster());
}

bool leads_somewhere_new(const db_adventurer& adv, Direction direction) {
  const Place to = place_of(adv).toward(direction);
  const bool too_soon_to_leave = to.floor == 0 && adv.target_type == Adv_target::exploring;
  return !too_soon_to_leave && !adv.know_yn_arr.knows(to);
}

// Compares the last two places of the route, which are taken to be one step apart. One who came in
// from the surface starts with floor 0, then floor 1, so `up_stair` leads back out. A route of one
// place has no way back.
bool leads_back(const db_adventurer& adv, Direction direction) {
  if (adv.route_length() < 2) return false;
  const Place last = adv.route_place(adv.route_length());
  const Place before = adv.route_place(adv.route_length() - 1);
  switch (direction) {
    case Direction::up: return before.y < last.y;
    case Direction::left: return before.x < last.x;
    case Direction::down: return before.y > last.y;
    case Direction::right: return before.x > last.x;
    case Direction::up_stair: return before.floor < last.floor;
    case Direction::down_stair: return before.floor > last.floor;
    default: return false;
  }
}

}  // namespace

void Adv::make_adv_know(db_adventurer& adv, int first_floor, int last_floor) {
  adv.know_yn_arr.forget(first_floor, last_floor);
}

// Exploring and retracing can give an empty list. An afraid adventurer skips both filters and
// always has at least `stay`.
List<Direction> Adv::judge_dir(const db_adventurer& adv, Dir_mode mode) {
  List<Direction> adv_dir_arr;
  for (Direction direction : ways_out) {
    if (mode == Dir_mode::explore && !leads_somewhere_new(adv, direction)) continue;
    if (mode == Dir_mode::retrace && !leads_back(adv, direction)) continue;
    if (passable(place_of(adv), direction)) adv_dir_arr.push(direction);
  }
  if (mode == Dir_mode::afraid) adv_dir_arr.push(Direction::stay);
  return adv_dir_arr;
}

// The total stops at exactly `sati_point`, and an explorer who gets there turns back. Other
// targets are kept.
void Adv::get_sati(db_adventurer& adv, Sati_kind kind, int creature_lv) {
  if (!adv.satisfied()) add_to(adv.sati, pleasure(tastes[adv.pro], kind, creature_lv));
  if (!adv.satisfied()) return;
  adv.sati = adv.sati_point;
  if (adv.target_type == Adv_target::exploring) adv.target_type = Adv_target::retracing;
}

int Adv::sortt_adv_pro(const db_adventurer& adv) {
  const bool at_range = adv.pro == profession::magician || adv.pro == profession::priest ||
                        adv.pro == profession::archmage || adv.pro == profession::bishop;
  return at_range ? range_class : close_class;
}

}  // namespace tarnwick
