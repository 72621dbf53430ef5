/*
 * Recomputes from the basic records whatever the game keeps as running totals, flags and cross
 * references, and reports each difference. One Audit does this for the whole dungeon: it lists the
 * areas once, lets each check add its findings to a common text, and goes on after a failure, so
 * that one run shows all the traces of a mistake. An empty text means that the books balance. The
 * checks only compare and correct nothing, so they can be run between any two passes.
 */
#include "support/books.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "build/work_orders.hpp"
#include "catalogue/equipment.hpp"
#include "catalogue/room_contents.hpp"
#include "shell/arithmetic.hpp"
#include "world/adv.hpp"
#include "world/monster.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {
namespace {

// Every area in play, and with `and_spare` those of the floor below too.
std::vector<Place> all_places(bool and_spare = false) {
  std::vector<Place> places;
  // The spare floor matters because records and reservations there must also be accounted for.
  for (int floor = 1; floor <= Dungeon::max_floor + (and_spare ? 1 : 0); ++floor) {
    Dungeon::for_each_place(floor, [&](Place place) { places.push_back(place); });
  }
  return places;
}

int count_in(const auto& records, auto test) {
  return static_cast<int>(std::ranges::count_if(records, test));
}

auto is_at(Place place) {
  // The place is captured by value, so the test may be kept after the argument has gone.
  return [place](const auto& record) { return place_of(record) == place; };
}

// It leans on the catalogues, but on none of the rules that it checks.
class Audit {
 public:
  std::string run() {
    check_force();
    check_items();
    for (int floor = 1; floor <= Dungeon::max_floor; ++floor) check_floor_effects(floor);
    for (const Place place : places_) check_area(place);
    check_monsters();
    check_facilities();
    check_orders();
    check_workers();
    check_throne_and_core();
    check_adventurers();
    for (int slot = 1; slot <= resource_count; ++slot) {
      expect(Main::get_r_value(Resource{slot}) >= 0, "a resource is overdrawn");
    }
    return findings_;
  }

 private:
  void expect(bool sound, const char* finding, Place place = {}) {
    // Place{} stands for no place, so findings about the whole dungeon carry no position.
    if (sound) return;
    findings_ += fmt::format("\n{}", finding);
    if (place != Place{}) findings_ += fmt::format(" on floor {} at {}, {}", place.floor, place.x, place.y);
  }

  void compare(int kept, int counted, const char* what, Place place = {}) {
    // The text is built only on a mismatch. It is a temporary, but expect copies it into the
    // findings before it ends.
    if (kept != counted) expect(false, fmt::format("{} is {}, not {}", what, kept, counted).c_str(), place);
  }

  void check_force() {
    const auto let_out = [](const db_doggy& dog) { return dog.open_yn; };
    // Dogs that are shut in add nothing. A monster adds its stars times its level whether or not
    // it is placed, so three stars at level 10 give 30. The sum and the products are 64 bits wide,
    // because many high levels could overflow int.
    std::int64_t force = count_in(Doggy::doggy_arr, let_out) + 2 * count_in(Doggy::doggy_2_arr, let_out) +
                         5 * Trap::fear_trap_arr.count();
    for (const db_monster& monster : Monster::monster_arr) force += std::int64_t{monster.star} * monster.lv;
    for (const db_facility& trap : Trap::trap_arr) force += trap.lv;
    for (const db_facility& trap : Trap::flame_trap_arr) force += 2 * std::int64_t{trap.lv};
    compare(Dungeon::dungeon_force, to_int(force), "the force");  // which stops at the end of int
  }

  void check_items() {
    int reputation = 0;
    for (int eq = 1; eq <= item_count; ++eq) {
      const db_equipment_stat& item = Equipment::eq_stat_arr[eq];
      const int carriers = count_in(Adv::adv_arr, [&](const db_adventurer& adv) { return adv.eq == eq; });
      // The flags count as 0 or 1, so an item has exactly one holder: an adventurer, the player or
      // the adventurers' stock. A sum of 0 means that it is lost, and 2 that it exists twice.
      compare(carriers + item.have_yn + item.adv_stock_yn, 1, "the number of an item's holders");
      if (item.at_floor == 0) continue;
      expect(item.have_yn, "a placed item is not the player's", place_of(item));
      // Checks the link from item to area; check_area follows it the other way, from the area to
      // the item.
      compare(Dungeon::cell_of(item).eq, eq, "the item", place_of(item));
      reputation += Equipment::item(eq).star * Main::eq_reputation;
    }
    compare(Main::now_eq_reputation, reputation, "the items' reputation");
    // Only a lower bound, since reputation can also come from sources that are not counted here.
    expect(Dungeon::dungeon_reputation >= reputation + Main::now_ad_reputation, "lasting reputation is lost");
  }

  void check_floor_effects(int floor) {
    // Effect codes start at 1, so the array has one more place and its slot 0 is unused.
    std::array<int, effect_count + 1> sums{};
    Dungeon::for_each_place(floor, [&](Place place) {
      // A broken room still stands in its area but gives no effect, so it is left out of the sum.
      if (Dungeon::cell(place).room_hp <= 0) return;
      for (int code = 1; code <= effect_count; ++code)
        sums[code] += Dungeon::room_at(place).effect(Effect{code});
    });
    // Needs a second walk, because every area holds the total of the entire floor, which is known
    // only once all its rooms have been added.
    Dungeon::for_each_place(floor, [&](Place place) {
      for (int code = 1; code <= effect_count; ++code) {
        compare(Dungeon::cell(place).*db_dungeon::floor_field(Effect{code}), sums[code], "a floor effect",
                place);
      }
    });
  }

  void check_area(Place place) {
    const db_dungeon& cell = Dungeon::cell(place);
    const db_room& room = Dungeon::room_at(place);
    // The cell keeps its own copies of these room figures, which must follow whenever the area
    // changes.
    expect(cell.destroy_yn == room.destroy_yn && cell.room_max_hp == room.room_max_hp &&
               cell.room_walk_yn == is_walkable(cell.area_sort),
           "an area does not fit its room", place);

    if (cell.eq != 0) expect(place_of(Equipment::eq_stat_arr[cell.eq]) == place, "a stray item lies", place);
    for (int code = 1; code <= effect_count; ++code) {
      // An area without an item is compared with entry 0, so effects left behind by a removed item
      // are found here.
      compare(cell.*db_dungeon::area_field(Effect{code}), Equipment::item(cell.eq).effect(Effect{code}),
              "an area effect", place);
    }

    for (const Direction way : {Direction::up_stair, Direction::down_stair}) {
      if (!room.opens(way)) continue;
      // Stairs are a pair: if this room opens downward, the one below must open upward.
      expect(Dungeon::room_at(place.toward(way)).opens(opposite(way)), "stairs lead nowhere", place);
    }
    expect(!room.dir_down_stair_yn || place.floor < Dungeon::max_floor, "stairs lead out of play", place);
  }

  void check_monsters() {
    int living = 0;
    for (const db_monster& monster : Monster::monster_arr) {
      if (!monster.placed()) continue;
      const Place place = place_of(monster);
      const db_dungeon& cell = Dungeon::cell(place);
      // Has to come before the flag is read, since at_order serves as its index there. A monster
      // that fails is not examined further.
      if (monster.at_order < 1 || monster.at_order > contents_of(cell.area_sort).monster_slots) {
        expect(false, "a monster has no slot", place);
        continue;
      }
      const auto shares_slot = [&](const db_monster& other) {
        return place_of(other) == place && other.at_order == monster.at_order;
      };
      // The count includes the monster itself, so 1 means that it has the slot alone. A dead
      // monster keeps its slot, but its flag must be down.
      compare(count_in(Monster::monster_arr, shares_slot), 1, "the number of monsters in a slot", place);
      compare(cell.have_monster_yn_arr[monster.at_order], monster.alive(), "a slot's flag", place);
      living += monster.alive() ? 1 : 0;
    }
    // The loop above reaches only slots that have a monster. Comparing the totals also finds flags
    // that are up with no monster behind them.
    int flags = 0;
    for (const Place place : places_) {
      flags += count_in(Dungeon::cell(place).have_monster_yn_arr, std::identity{});
    }
    compare(flags, living, "the number of flagged slots");
  }

  // `records` holds `wanted(contents)` for each room, together and in slot order, and no others.
  void check_records(const auto& records, auto wanted) {
    int total = 0;
    for (const Place place : places_and_spare_) {
      const int count = wanted(contents_of(Dungeon::cell(place).area_sort));
      // find gives the first record of the room, or 0 if there is none. The others must follow
      // without a gap: if a room with two traps starts at index 7, index 7 must have at_order 1
      // and index 8 at_order 2.
      const int first = count > 0 ? records.find(is_at(place)) : 0;
      for (int slot = 1; slot <= count; ++slot) {
        const int index = first + slot - 1;
        expect(records.has(index) && place_of(records[index]) == place && records[index].at_order == slot,
               "a room lacks a record", place);
      }
      total += count;
    }
    // Catches what the walk over the rooms cannot see: a record whose room is gone, or one too
    // many for a room.
    compare(records.count(), total, "the length of a list of facilities or dogs");
  }

  void check_facilities() {
    for (int number = 1; number <= facility_kind_count; ++number) {
      const Facility_kind kind{number};
      const List<db_facility>& records = facility_type(kind).records;
      check_records(records,
                    [&](Room_contents room) { return room.facility == kind ? room.facility_count : 0; });
      if (!is_training(kind)) continue;
      for (const db_facility& room : records) {
        // An index into the list, with 0 for an empty room, whereas target_no holds the monster's
        // own number. The two must not be mixed up.
        const int present = Monster::monster_arr.find(is_at(place_of(room)));
        expect(room.target_no == (present == 0 ? 0 : Monster::monster_arr[present].no),
               "the wrong monster is trained", place_of(room));
      }
    }
    for (const Dog_kind kind : {Dog_kind::first, Dog_kind::second}) {
      check_records(dog_type(kind).records,
                    [&](Room_contents room) { return room.dogs == kind ? Doggy::kennel_size : 0; });
    }
  }

  static std::vector<Place> wanted_reservations() {
    std::vector<Place> reserved;
    for (const db_work_order& order : Build_click::work_order_arr) {
      for (const Direction way : {Direction::up_stair, Direction::down_stair}) {
        // An order for stairs reserves the area where their other end will be.
        if (Room::area_arr[order.content].opens(way)) reserved.push_back(place_of(order).toward(way));
        // Stairs that already stand on the site are followed to the end of the shaft. If floor 1
        // opens down, floor 2 both ways and floor 3 only up, an order on floor 1 reserves floors 2
        // and 3, and the loop stops because floor 3 does not open down.
        for (Place end = place_of(order); Dungeon::room_at(end).opens(way);) {
          end = reserved.emplace_back(end.toward(way));
        }
      }
    }
    return reserved;
  }

  void check_orders() {
    const std::vector<Place> reserved = wanted_reservations();
    for (const Place place : places_and_spare_) {
      const db_dungeon& cell = Dungeon::cell(place);
      const bool site = cell.build_stat == Build_stat::ordered || cell.build_stat == Build_stat::building;
      // The flag counts as 0 or 1, so a site has exactly one order and any other area none.
      compare(count_in(Build_click::work_order_arr, is_at(place)), site, "the number of orders", place);
      // A reserved area must be wanted exactly once. A reservation left over from a finished order
      // gives 0 here, and two orders that claim one area give 2.
      compare(static_cast<int>(std::ranges::count(reserved, place)), cell.build_stat == Build_stat::reserved,
              "the number of orders that reserve the area", place);
      expect(cell.build_counter_b == 0 || cell.build_stat == Build_stat::building, "stray blocks lie", place);
    }
    for (const db_work_order& order : Build_click::work_order_arr) {
      const auto holds = [&](const db_work_devil& worker) { return worker.job_no == order.no; };
      // An order in work has exactly one worker and a waiting order has none, so no job is shared
      // or abandoned.
      compare(count_in(Work_devil::work_devil_arr, holds), order.work_yn, "an order's crew", place_of(order));
    }
  }

  void check_workers() {
    for (const db_work_devil& worker : Work_devil::work_devil_arr) {
      const Place place = place_of(worker);
      // Relies on the order of the states in the enumeration: those from setting_out to building
      // are the ones with a job. A new state must be put on the right side of these limits.
      const bool busy = worker.work_stat >= Work_stat::setting_out && worker.work_stat <= Work_stat::building;
      const int order = Build_click::find_order(worker.job_no);
      expect(Dungeon::in_play(place), "a worker has left the dungeon", place);
      expect(busy ? order != 0 : worker.job_no == 0, "a worker's state does not fit its order", place);
      // Without an order there is nothing to compare, and 0 is not an index of the list. The
      // expectation above has already reported it.
      if (worker.work_stat != Work_stat::building || order == 0) continue;
      expect(place_of(Build_click::work_order_arr[order]) == place, "a worker builds off its site", place);
    }
  }

  // Returns how many stand.
  int check_unique(Room_kind kind, Place kept) {
    const auto holds = [&](Place place) { return Dungeon::cell(place).area_sort == kind; };
    const int standing = count_in(places_, holds);
    const int ordered =
        count_in(Build_click::work_order_arr, [&](const auto& order) { return order.content == kind; });
    // At most one may stand, and it must be at the place that the dungeon remembers. Two of them,
    // or one elsewhere, break the equality.
    compare(standing, holds(kept), "the number of thrones or cores");
    // get_room_num tells how many may still be built: 1 while none stands or is ordered, otherwise
    // 0.
    compare(Room::get_room_num(kind), standing + ordered == 0, "the count of thrones or cores");
    return standing;
  }

  void check_throne_and_core() {
    check_unique(Room_kind::throne, Dungeon::throne_place());
    compare(Dungeon::has_core(), check_unique(Room_kind::core, Dungeon::core_place()), "the core's presence");
  }

  void check_adventurers() {
    int listed = 0;
    for (const List<int>& people : Adv::floor_people_no_arr) listed += people.count();
    // Equal totals, together with the check below that each adventurer is listed once on its own
    // floor, leave no room for entries of people who have gone.
    compare(listed, Adv::adv_arr.count(), "the length of the head lists");
    for (const db_adventurer& adv : Adv::adv_arr) {
      const List<int>& people = Adv::floor_people_no_arr.at(adv.at_floor);
      expect(std::ranges::count(people, adv.idd) == 1, "an adventurer is off its head list", place_of(adv));
      expect(Dungeon::in_play(place_of(adv)), "an adventurer is outside the dungeon", place_of(adv));
    }
    // The count is kept separately by the game, and those who came with a wave are not part of it.
    compare(Adv::normal_adv_num, count_in(Adv::adv_arr, [](const auto& adv) { return adv.regular_yn; }),
            "the number of regular adventurers");
  }

  // Asked for again and again, and the same all through one audit.
  const std::vector<Place> places_ = all_places();
  // Taken when the audit is created, so an audit must not outlive a change in the number of
  // floors; books_balance makes a new one for each call.
  const std::vector<Place> places_and_spare_ = all_places(true);
  std::string findings_;
};

}  // namespace

testing::AssertionResult books_balance() {
  const std::string findings = Audit().run();
  if (findings.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "on day " << Main::game_day << " at tick " << Main::game_timer << ":"
                                     << findings;
}

}  // namespace tarnwick
