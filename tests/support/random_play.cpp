/*
 * Plays the game at random through the same calls that build, staff, research and equip it, to see
 * whether the books still balance. `play` passes the simulation tick by tick and now and then lets
 * `do_something` draw one entry of `actions` by weight. The actions share no state but the game
 * itself, and each looks for its own target, so one that finds nothing fitting does nothing. Picks
 * count from 1, as the lists do, which leaves 0 to mean "none". All chance comes from the game's
 * random numbers, so the seed set before `play` decides the run.
 */
#include "support/random_play.hpp"

#include <utility>

#include "build/placement.hpp"
#include "build/room_defaults.hpp"
#include "build/work_orders.hpp"
#include "catalogue/equipment.hpp"
#include "platform/random.hpp"
#include "research/research.hpp"
#include "simulation/simulation.hpp"
#include "support/books.hpp"
#include "support/staging.hpp"
#include "world/facilities.hpp"
#include "world/items.hpp"
#include "world/room_settings.hpp"
#include "world/roster.hpp"
#include "world/titles.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

constexpr int ticks_between_actions = 12;  // on average
constexpr int ticks_between_audits = 200;
constexpr int longest_queue = 12;

Place any_place() {
  return {random_pick(Dungeon::max_floor), random_pick(Dungeon::dungeon_width),
          random_pick(Dungeon::dungeon_height)};
}

// Drops the order without a word if the kind has no `sortt` or if 12 orders are waiting already,
// so the queue cannot grow without end.
void order(Room_kind kind, Place place) {
  const bool offered = Room::area_arr[kind].sortt != 0;
  if (offered && Build_click::work_order_arr.count() < longest_queue) place_order(kind, place);
}

void order_any_room() {
  order(Room_kind{random_pick(room_kind_count)}, any_place());
}

// The rooms with the most rules to them come up more often.
void order_favourite_room() {
  static const List<Room_kind> favourites{
      Room_kind::open_floor,   Room_kind::stairs_up,           Room_kind::stairs_down, Room_kind::stairs_both,
      Room_kind::monster_room, Room_kind::double_monster_room, Room_kind::throne,      Room_kind::training};
  order(favourites[random_pick(favourites.count())], any_place());
}

void order_at_throne() {
  // A step from the throne may lead off the grid, so the place is checked before it is used.
  const Place place = Dungeon::throne_place().toward(Direction{random_pick(5) - 1});
  if (Dungeon::in_play(place)) order(random_roll(80) ? Room_kind::core : Room_kind::throne, place);
}

void order_under_worker() {
  const List<db_work_devil>& workers = Work_devil::work_devil_arr;
  order(Room_kind::trap_kennel, place_of(workers[random_pick(workers.count())]));
}

void cancel_an_order() {
  const List<db_work_order>& orders = Build_click::work_order_arr;
  if (!orders.empty()) cancel_order(place_of(orders[random_pick(orders.count())]));
}

void change_a_default() {
  step_default(Room_default{random_pick(4)}, random_roll(60) ? 1 : -1);
}

void change_speed() {
  // Gives 1 or 2 but never 0, so that the days go on and `play` comes to its end.
  Main::run_speed = random_pick(2);
}

void show_another_floor() {
  Dungeon::now_floor = random_pick(Dungeon::max_floor);
  events().refresh_map();
}

// 0 while there is none.
int any_monster() {
  return Monster::monster_arr.empty() ? 0 : random_pick(Monster::monster_arr.count());
}

// With a newcomer, or with a monster from the reserve or from another room.
void man_a_room() {
  const Place place = any_place();
  const int slots = contents_of(Dungeon::cell(place).area_sort).monster_slots;
  if (slots == 0) return;
  // Half of the time, and also while there are no monsters at all, the index is 0 and a newcomer
  // is added.
  const int index = random_roll(50) ? any_monster() : 0;
  db_monster& monster = index != 0
                            ? Monster::monster_arr[index]
                            : add_monster(random_pick(monster_kind_count), random_pick(Monster::lv_limit));
  // A dead monster that was drawn is left where it is. The passage below is shut all the same.
  if (monster.alive()) place_monster(monster, place, random_pick(slots));
  Dungeon::cell(place).open_dir_yn_arr[random_pick(4)] = false;
}

void make_a_monster() {
  const List<int> kinds = makeable_kinds();
  make_monster(kinds[random_pick(kinds.count())]);
}

void revive_a_monster() {
  // Takes the first dead monster in the list; `find` gives 0 if all are alive.
  const int index = Monster::monster_arr.find([](const db_monster& one) { return !one.alive(); });
  if (index == 0) return;
  db_monster& monster = Monster::monster_arr[index];
  revive_monster(monster, instant_revival_cost(monster));
}

void delete_a_monster() {
  if (const int index = any_monster(); index != 0) delete_monster(index);
}

void change_a_title() {
  const int title = random_pick(title_count);
  // In 30 of 100 cases, or with no monster to choose, the title is cleared instead of granted. If
  // a dead monster is drawn, the title stays as it was.
  const int index = random_roll(70) ? any_monster() : 0;
  if (index == 0) return clear_title(title);
  if (Monster::monster_arr[index].alive()) grant_title(Monster::monster_arr[index], title);
}

// Few would get far enough by themselves, so a monster is trained up and given a partner.
void combine_two_monsters() {
  const int first = any_monster();
  if (first == 0) return;
  db_monster& monster = Monster::monster_arr[first];
  if (!monster.alive() || monster.syn_couple == 0) return;
  // The limit must reach the synthesis level before the two monsters are brought to it. It is
  // never lowered here, and it stays raised for the rest of the game.
  Monster::lv_limit = std::max(Monster::lv_limit, Monster::synthesis_lv);
  grow(monster, Monster::synthesis_lv);
  add_monster(monster.syn_couple, Monster::synthesis_lv);
  // The partner was added last, so its index is the count of the list.
  synthesise(first, Monster::monster_arr.count());
}

void research_something() {
  const Research_sort sort{random_pick(3)};
  const List<Research_item> offers = Research::offered(sort);
  if (!offers.empty()) Research::research(sort, offers[random_pick(offers.count())].no);
}

void lay_out_an_item() {
  const int eq = random_pick(item_count);
  const Place place = any_place();
  if (!Dungeon::room_at(place).setup_yn) return;
  // An item marked `adv_stock_yn` is first made the player's own, or it might never be there to
  // lay out. Others are laid out only if the player has them.
  if (Equipment::eq_stat_arr[eq].adv_stock_yn) own_item(eq);
  if (Equipment::eq_stat_arr[eq].have_yn) place_item(eq, place);
}

void put_an_item_away() {
  take_item_off(any_place());
}

// Whichever of these the room allows.
void adjust_a_room() {
  // All four changes are tried on the same place, whatever room is there; only the passage is
  // guarded here, by the need for a monster in the cell.
  const Place place = any_place();
  step_trap_lv(place, random_pick(2), random_roll(70) ? 1 : -1);
  switch_dog(place, random_pick(Doggy::kennel_size), random_roll(70));
  shift_dog_attack(place, random_pick(Doggy::kennel_size), random_roll(50) ? 5 : -5);
  if (Dungeon::cell(place).has_monster()) toggle_passage(place, Direction{random_pick(4)});
}

void come_into_money() {
  set_resources(random_pick(50'000));
}

// One thing that the player may do. It must leave the game alone if it does not apply just now.
struct Action {
  int weight;  // how often, against the others
  void (*act)();
};

const List<Action> actions{
    {10, order_any_room},  {10, order_favourite_room}, {2, order_at_throne},    {1, order_under_worker},
    {3, cancel_an_order},  {1, change_a_default},      {2, change_speed},       {1, show_another_floor},
    {8, man_a_room},       {4, lay_out_an_item},       {1, come_into_money},    {8, adjust_a_room},
    {1, put_an_item_away}, {1, make_a_monster},        {1, revive_a_monster},   {1, delete_a_monster},
    {1, change_a_title},   {1, combine_two_monsters},  {1, research_something},
};

// Takes weights off the roll until it is used up. The weights add up to 58, so with a roll of 21
// the first two entries leave 11 and 1, and the third, of weight 2, brings it to -1:
// `order_at_throne` acts. The roll is at most the sum, so some entry always ends the loop.
void do_something() {
  int weights = 0;
  for (const Action& action : actions) weights += action.weight;
  int roll = random_pick(weights);
  for (const Action& action : actions) {
    roll -= action.weight;
    if (roll <= 0) return action.act();
  }
}

}  // namespace

testing::AssertionResult Random_play::play(int days) {
  // Must live as long as the loop, since `core_broken` is heard only while this object watches.
  const Watching watching(*this);
  Simulation simulation;
  // The first day counts as one of `days`: from day 3, two days end with day 4, and the loop stops
  // once day 5 begins.
  const int last_day = Main::game_day + days - 1;
  for (int tick = 1; Main::game_day <= last_day; ++tick) {
    if (random_pick(ticks_between_actions) == 1) do_something();
    simulation.pass();
    // The event only sets a flag, and the price is paid here, when the pass is over. `exchange`
    // clears the flag, so that the next pass does not pay again.
    if (std::exchange(core_broke_, false)) pay_for_broken_core();

    // `all_is_well` runs after every pass but the books only after every 200th, so an imbalance
    // may come to light up to 199 passes after it arose.
    if (auto result = all_is_well(); !result) return result;
    if (tick % ticks_between_audits != 0) continue;
    if (auto result = books_balance(); !result) return result;
  }
  // Covers the passes since the last audit.
  return books_balance();
}

}  // namespace tarnwick
