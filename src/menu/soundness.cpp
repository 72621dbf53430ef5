#include "menu/soundness.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "catalogue/room.hpp"
#include "catalogue/room_contents.hpp"
#include "menu/game_json.hpp"

namespace tarnwick {
namespace {

// Play changes most numbers only with `add_to` and the rounding helpers, which stop at the ends of `int`,
// so each of those may be anything from its least value up. The bounds below stand where a value
// indexes a table, sizes what is made of it, or feeds arithmetic that has no guard, each with its reason.
constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min() + 1;  // so that the sign can be turned
constexpr int most_upgrade_levels = 1'000'000;  // an upgrade times its level by its step, up to 10, unguarded

void need(bool sound, const char* what) {
  if (!sound) throw Refused(what);
}

bool within(int value, int low, int high) {
  return value >= low && value <= high;
}

void need_count(const auto& table, int count, const char* what) {
  if (table.count() != count)
    throw Refused(fmt::format("{} holds {} entries, not {}", what, table.count(), count));
}

class Checker {
 public:
  explicit Checker(const Saved_game& game) : game_(game) {}

  void run() {
    check_settings();
    check_counters();
    check_grid();
    check_tables();
    check_orders_and_workers();
    check_adventurers();
    check_floor_lists();
    check_monsters();
    check_facilities();
    check_items();
  }

 private:
  int floor_count() const { return static_cast<int>(game_.dungeon_arr.size()); }

  // A cell that the grid holds, on any floor.
  bool in_grid(int floor, int x, int y) const {
    return within(floor, 0, floor_count() - 1) && within(x, 1, game_.dungeon_width) &&
           within(y, 1, game_.dungeon_height);
  }
  bool in_play(int floor, int x, int y) const {
    return floor >= 1 && floor <= game_.max_floor && in_grid(floor, x, y);
  }
  bool in_play(const auto& record) const { return in_play(record.at_floor, record.at_x, record.at_y); }

  // Each area of floors `first` to `last`, column by column.
  void for_each_area(int first, int last, const auto& visit) const {
    for (int floor = first; floor <= last; ++floor) {
      for (int x = 1; x <= game_.dungeon_width; ++x) {
        for (int y = 1; y <= game_.dungeon_height; ++y) visit(Place{floor, x, y});
      }
    }
  }

  // One that walks away from the centre of its area is heading into the next, which must be there.
  static bool heading_on(const auto& walker) {
    return walker.dist > 0 && !walker.dir_back_yn && (is_side(walker.now_dir) || is_stair(walker.now_dir));
  }

  void check_stride(const auto& walker, const char* what) const {
    if (!heading_on(walker)) return;
    const Place next = place_of(walker).toward(walker.now_dir);
    need(in_grid(next.floor, next.x, next.y), what);
  }

  // A worker follows its route only on its way to a site or home. The first move is the one under way, or
  // the one just made if the worker stands at a centre or has crossed into the next area already.
  void check_route(const db_work_devil& worker) const {
    const bool walking = worker.work_stat == Work_stat::to_site || worker.work_stat == Work_stat::to_core;
    if (!walking && worker.work_stat != Work_stat::setting_out) return;
    check_stride(worker, "a worker walks off the grid");
    const bool first_done =
        walking && (worker.now_dir == Direction::none || (worker.dir_back_yn && worker.dist > 0));
    Place step = place_of(worker);
    for (int move = first_done ? 2 : 1; move <= worker.target_route.count(); ++move) {
      step = step.toward(worker.target_route[move]);
      need(in_grid(step.floor, step.x, step.y), "a worker's route leaves the grid");
    }
  }

  void check_settings() const {
    need(within(game_.game_level, 1, 6), "the difficulty is not 1 to 6");  // these five index tables
    need(within(game_.adv_lv_type, 1, 6), "the adventurers' level rule is not 1 to 6");
    need(within(game_.screen_size, 1, Main::full_screen_size), "the window size is not one of the choices");
    need(within(game_.vocontrol_sound, 0, 10) && within(game_.vocontrol_music, 0, 10),
         "a volume is not 0 to 10");
    need(within(game_.limit_adv, 0, most), "the adventurer limit is out of range");
    need(within(game_.limit_monster, 0, most), "the monster limit is out of range");
    need(within(game_.lv_limit, 1, most), "the monster level cap is out of range");
    need(within(game_.monster_revival_time, 0, most), "the revival time is out of range");
    need(within(game_.build_time, 1, most), "the build time is out of range");
    need(within(game_.game_day, 1, most), "the day is out of range");
    // The clock passes the end of a half day by a step before it turns it, and a dusk save falls then.
    need(within(game_.game_timer, 0, most), "the time of day is out of range");
    need(within(game_.adv_wave_num, 0, most), "the wave is out of range");
    need(within(game_.adv_resource_multi, 0, most), "the drop bonus is out of range");
    // Past the highest, the next number is 1 again.
    need(within(game_.monster_no, 0, most) && within(game_.job_no, 0, most), "a last number is out of range");
    for (const int dog_default : {game_.doggy_default_num, game_.doggy_2_default_num}) {
      need(within(dog_default, 0, Doggy::kennel_size), "a kennel default is out of range");
    }
    // A dog's attack and defence are shifted against each other, unguarded, within its kind's points.
    for (const int points : {game_.doggy_default_atk, game_.doggy_default_def})
      need(within(points, 1, dog_type(Dog_kind::first).points), "a dog default is out of range");
    for (const int points : {game_.doggy_2_default_atk, game_.doggy_2_default_def})
      need(within(points, 1, dog_type(Dog_kind::second).points), "a dog default is out of range");
    need(within(game_.trap_limit_lv, 1, most) && within(game_.flame_trap_limit_lv, 1, most),
         "a trap level limit is out of range");
    need(within(game_.trap_default_lv, 1, game_.trap_limit_lv) &&
             within(game_.flame_trap_default_lv, 1, game_.flame_trap_limit_lv),
         "a trap level default is out of range");
  }

  // Counters that play only adds to.
  void check_counters() const {
    for (const int counter :
         {game_.monster_create, game_.adv_kills, game_.adv_escape, game_.trap_trigger, game_.doggy_dead,
          game_.bone_collect, game_.soul_collect, game_.resentment_collect, game_.rp_collect,
          game_.food_collect, game_.room_build_num}) {
      need(counter >= 0, "a goal's counter is below 0");
    }
    need(game_.now_ad_reputation >= 0 && game_.now_eq_reputation >= 0, "a lasting reputation is below 0");
    // Decay takes from the reputation only what lies above its lasting part.
    need(game_.dungeon_reputation >= game_.now_ad_reputation + std::int64_t{game_.now_eq_reputation},
         "the reputation is below its lasting part");
  }

  void check_grid() const {
    need(within(game_.dungeon_width, 1, widest) && within(game_.dungeon_height, 1, widest),
         "the grid's size is out of range");
    need(within(game_.limit_floor, 1, most_floors), "the deepest floor allowed is out of range");
    need(within(game_.max_floor, 1, game_.limit_floor), "the deepest floor is out of range");
    need(within(floor_count(), game_.max_floor + 2, most_floors + 2), "the grid lacks the floor below");
    need(within(game_.now_floor, 1, game_.max_floor), "the floor on show is out of range");
    for (const Dungeon::Floor& floor : game_.dungeon_arr) {
      need(std::ssize(floor) == game_.dungeon_width + 1, "a floor of the grid has the wrong width");
      for (const auto& column : floor) {
        need(std::ssize(column) == game_.dungeon_height + 1, "a column of the grid has the wrong height");
        for (const db_dungeon& cell : column) check_cell(cell);
      }
    }
    need(in_play(game_.throne_at_floor, game_.throne_at_x, game_.throne_at_y), "the throne is off the grid");
    need(game_.core_at_floor == 0 || in_play(game_.core_at_floor, game_.core_at_x, game_.core_at_y),
         "the core is off the grid");
  }

  // Its kind's numbers and its effects are counted afresh on every load.
  static void check_cell(const db_dungeon& cell) {
    need(cell.area_sort != Room_kind::none, "a cell has no kind");
    need(within(cell.eq, 0, item_count), "a cell holds an unknown item");
    need(within(cell.room_hp, 0, most), "a room's hit points are out of range");  // blows only take
    // The map draws each block laid.
    need(within(cell.build_counter, 0, most) && within(cell.build_counter_b, 0, Build_click::blocks_per_room),
         "a cell's building is out of range");
  }

  void check_tables() const {
    need_count(game_.resource_arr, resource_count, "the resources");
    // Drops and harvests add without a cap, and the resource box cuts the amounts back only on its
    // refresh, so a save can fall between the two and hold more than the box ever shows.
    for (const int stored : game_.resource_arr) need(stored >= Main::key, "a resource is overdrawn");
    need_count(game_.game_goal_arr, goal_slot_count, "the goals");
    need_count(game_.game_goal_num_arr, goal_slot_count, "the goal targets");
    for (const int target : game_.game_goal_num_arr)
      need(within(target, 0, most), "a goal target is out of range");
    need_count(game_.terrain_content_arr, terrain_count, "the terrain mix");
    for (const int share : game_.terrain_content_arr)
      need(within(share, 0, 100), "a terrain share is out of range");

    need_count(game_.area_stat_arr, room_kind_count, "the room kinds");
    need_count(game_.monster_base_stat_arr, monster_kind_count, "the monster kinds");
    need_count(game_.eq_stat_arr, item_count, "the items");
    need_count(game_.research_room_stat_arr, room_research_count, "the room researches");
    need_count(game_.research_monster_stat_arr, Research::starting_monster_stats().count(),
               "the monster researches");
    need_count(game_.research_upgrade_stat_arr, upgrade_count, "the upgrades");
    for (const db_research_upgrade_stat& upgrade : game_.research_upgrade_stat_arr) {
      need(within(upgrade.research_max_lv, 0, most_upgrade_levels) &&
               within(upgrade.research_lv, 0, upgrade.research_max_lv),
           "an upgrade's level is out of range");
    }
    need_count(game_.unlock_event_arr, Main::unlock_event_count, "the unlock events");
    need_count(game_.upgrade_event_arr, Main::upgrade_event_count, "the upgrade events");
    need_count(game_.sp_event_arr, Main::special_event_count, "the special events");
    need_count(game_.new_event_arr, Main::tutorial_count, "the tutorials");
    need_count(game_.pro_event_arr, profession_count, "the professions seen");
    need_count(game_.adv_unlock_stat_arr, profession_count, "the professions unlocked");
  }

  void check_orders_and_workers() const {
    std::set<int> orders;
    for (const db_work_order& order : game_.work_order_arr) {
      need(within(order.no, 1, Build_click::highest_job_no) && orders.insert(order.no).second,
           "an order's number is out of range or taken");
      need(order.content != Room_kind::none, "an order is for nothing");
      need(in_grid(order.at_floor, order.at_x, order.at_y) && order.at_floor >= 1,
           "an order is off the grid");
    }
    need(!game_.work_devil_arr.empty(), "there is no worker");
    for (int index = 1; index <= game_.work_devil_arr.count(); ++index) {
      const db_work_devil& worker = game_.work_devil_arr[index];
      need(worker.idd == index, "a worker is not numbered by its place");
      need(in_grid(worker.at_floor, worker.at_x, worker.at_y), "a worker is off the grid");
      need(within(worker.dist, 0, Main::room_width), "a worker is too far from its centre");
      need(worker.job_no == 0 || orders.contains(worker.job_no),
           "a worker works on an order that is not there");
      check_route(worker);
    }
    check_sites();
    check_unique_rooms();
  }

  // The throne and the core each stand once at most, where the game keeps them, and are ordered once at
  // most: where one stands, only there, to build it anew.
  void check_unique_rooms() const {
    for (const auto& unique : game_.unique_rooms()) {
      const Room_kind kind = unique.first;  // not bound, for the lambdas below
      const Place kept = unique.second;
      bool stands = false;
      for_each_area(1, game_.max_floor, [&](Place place) {
        if (cell(place).area_sort != kind) return;
        need(place == kept, "a throne or a core stands where the game does not keep it");
        stands = true;
      });
      int ordered = 0;
      for (const db_work_order& order : game_.work_order_arr) {
        if (order.content != kind) continue;
        ++ordered;
        need(!stands || place_of(order) == kept, "a second throne or core is ordered");
      }
      need(ordered <= 1, "a second throne or core is ordered");
    }
  }

  // An order's area is ordered or being built, and no other; the far ends of the stairs that orders make
  // or take away are reserved, and no other area; blocks lie only where a room is being built; and each
  // order has the crew that it says.
  void check_sites() const {
    std::map<std::array<int, 3>, int> orders;
    std::map<std::array<int, 3>, int> reserved;
    const auto key = [](Place place) { return std::array<int, 3>{place.floor, place.x, place.y}; };
    const auto reserve = [&](Place place) {
      need(in_grid(place.floor, place.x, place.y), "an order's stairs lead off the grid");
      ++reserved[key(place)];
      return place;
    };
    for (const db_work_order& order : game_.work_order_arr) {
      ++orders[key(place_of(order))];
      for (const Direction way : {Direction::up_stair, Direction::down_stair}) {
        if (Room::area_arr[order.content].opens(way)) reserve(place_of(order).toward(way));
        for (Place end = place_of(order); Room::area_arr[cell(end).area_sort].opens(way);) {
          end = reserve(end.toward(way));
        }
      }
      const int crew = static_cast<int>(std::ranges::count_if(
          game_.work_devil_arr, [&](const db_work_devil& worker) { return worker.job_no == order.no; }));
      need(crew == (order.work_yn ? 1 : 0), "an order's crew is not the one that it says");
    }
    const auto count = [&](const std::map<std::array<int, 3>, int>& counts, Place place) {
      const auto found = counts.find(key(place));
      return found == counts.end() ? 0 : found->second;
    };
    for_each_area(1, game_.max_floor + 1, [&](Place place) {
      const Build_stat stat = cell(place).build_stat;
      const bool site = stat == Build_stat::ordered || stat == Build_stat::building;
      need(count(orders, place) == (site ? 1 : 0), "an area's building is not the one that its orders say");
      need(count(reserved, place) == (stat == Build_stat::reserved ? 1 : 0),
           "an area is reserved for stairs that no order makes, or not for those that one does");
      need(cell(place).build_counter_b == 0 || stat == Build_stat::building,
           "blocks lie where none are laid");
    });
  }

  // Their numbers are their places in the roster by now, and every name on a head list is one of them.
  void check_adventurers() const {
    for (const db_adventurer& adv : game_.adv_arr) {
      need(within(adv.pro, 1, profession_count), "an adventurer has an unknown profession");
      need(within(adv.star, 1, 4), "an adventurer's stars are out of range");  // index tables
      need(within(adv.lv, 1, most), "an adventurer's level is out of range");
      need(within(adv.eq, 0, item_count), "an adventurer carries an unknown item");
      need(within(adv.hp, least, most), "an adventurer's hit points are out of range");  // below 0 as it dies
      for (const int stat : {adv.atk, adv.def, adv.hp_adv, adv.atk_adv, adv.def_adv, adv.bone, adv.sati,
                             adv.sati_point, adv.battle_cd_time, adv.stat_timer}) {
        need(within(stat, 0, most), "an adventurer's numbers are out of range");
      }
      need(within(adv.max_hp, 1, most), "an adventurer's hit points are out of range");  // divides
      need(in_grid(adv.at_floor, adv.at_x, adv.at_y), "an adventurer is off the grid");
      need(within(adv.dist, 0, Main::room_width), "an adventurer is too far from its centre");
      check_stride(adv, "an adventurer walks off the grid");
      need(within(adv.max_floor, 0, floor_count() - 1), "an adventurer's deepest floor is out of range");
      need(adv.route_x.count() == adv.route_floor.count() && adv.route_y.count() == adv.route_floor.count(),
           "an adventurer's route is broken");
      for (int step = 1; step <= adv.route_length(); ++step) {
        const Place place = adv.route_place(step);
        need(in_grid(place.floor, place.x, place.y), "an adventurer's route leaves the grid");
      }
      const Known_areas& known = adv.know_yn_arr;
      // It marks each area that it comes to, and maps the floor below it on arrival.
      need(known.width() == game_.dungeon_width && known.height() == game_.dungeon_height &&
               known.floor_count() > std::max(adv.at_floor, adv.max_floor) &&
               known.floor_count() <= most_floors + 2,
           "an adventurer's map does not fit the grid");
    }
  }

  void check_floor_lists() const {
    need(std::ssize(game_.floor_people_no_arr) == floor_count(), "the head lists do not match the floors");
    std::vector<char> listed(game_.adv_arr.count() + 1);
    int heads = 0;
    for (int floor = 0; floor < floor_count(); ++floor) {
      for (const int idd : game_.floor_people_no_arr[floor]) {
        need(std::exchange(listed[idd], 1) == 0, "a head list names an adventurer twice");
        // Play takes an adventurer off the list of the floor where it stands, and nowhere else.
        need(game_.adv_arr[idd].at_floor == floor, "a head list names an adventurer of another floor");
        ++heads;
      }
    }
    // and puts it on the list of the floor that it comes to.
    need(heads == game_.adv_arr.count(), "an adventurer is on no head list");
  }

  void check_monsters() {
    std::set<int> titles;
    for (const db_monster& monster : game_.monster_arr) {
      need(within(monster.no, 1, Monster::highest_no) && monster_nos_.insert(monster.no).second,
           "a monster's number is out of range or taken");
      need(within(monster.sortt, 1, monster_kind_count) && within(monster.pic, 1, monster_kind_count),
           "a monster is of an unknown kind");
      need(within(monster.syn_couple, 0, monster_kind_count) &&
               within(monster.syn_target, 0, monster_kind_count),
           "a monster's partner kind is unknown");
      need(within(monster.star, 1, 5), "a monster's stars are out of range");
      need(within(monster.lv, 1, most), "a monster's level is out of range");
      for (const int talent : monster.talent_arr)
        need(within(talent, 1, talent_count), "a talent is unknown");
      for (const int talent : monster.pro_talent_arr) {
        need(within(talent, 1, talent_count), "a talent is unknown");
      }
      for (const int stat : {monster.add_hp, monster.atk, monster.def, monster.hp_adv, monster.atk_adv,
                             monster.def_adv, monster.bone, monster.soul, monster.resentment,
                             monster.syn_class, monster.expp, monster.running_time, monster.dead_time}) {
        need(within(stat, 0, most), "a monster's numbers are out of range");
      }
      // Older editions let a dead monster's hit points run below 0.
      need(within(monster.hp, least, most) && within(monster.max_hp, 1, most),
           "a monster's hit points are out of range");
      need(within(monster.boss, 0, 5), "a monster's title is unknown");
      need(monster.boss == 0 || titles.insert(monster.boss).second, "a title has two holders");
      check_post(monster);
    }
  }

  // One in reserve stands nowhere; one on the grid holds a slot that its room has, alone.
  void check_post(const db_monster& monster) {
    if (monster.at_floor == 0 && monster.at_x == 0 && monster.at_y == 0) return;
    need(in_play(monster), "a monster is off the grid");
    const Place place = place_of(monster);
    const int slots = contents_of(cell(place).area_sort).monster_slots;
    need(within(monster.at_order, 1, slots), "a monster stands in a slot that its room lacks");
    need(posts_.insert({place.floor, place.x, place.y, monster.at_order}).second,
         "two monsters share a slot");
  }

  const db_dungeon& cell(Place place) const { return game_.dungeon_arr[place.floor][place.x][place.y]; }

  // A record stands in a room of its kind, in a slot that the room has, alone; a room's records stand
  // together in slot order, as the room's finishing laid them, since its panel and its clearing find them
  // as one run.
  class Room_records {
   public:
    Room_records(const char* what, const Checker& checker)
        : what_(what),
          width_(checker.game_.dungeon_width),
          height_(checker.game_.dungeon_height),
          counts_(static_cast<std::size_t>(checker.floor_count() * width_ * height_)) {}

    // Of a place on the grid.
    void take(Place place, int slot) {
      std::uint8_t& count = counts_[index(place)];
      const bool same_room = place == last_ && slot > last_slot_;
      need(same_room || count == 0, what_);
      ++count;
      last_ = place;
      last_slot_ = slot;
    }
    // How many stand in the room at `place`.
    int at(Place place) const { return counts_[index(place)]; }

   private:
    std::size_t index(Place place) const {
      return static_cast<std::size_t>(((place.floor * width_) + place.x - 1) * height_ + place.y - 1);
    }

    const char* what_;
    int width_;
    int height_;
    std::vector<std::uint8_t> counts_;  // a room holds at most five
    Place last_{};
    int last_slot_ = 0;
  };

  void check_facility(Facility_kind kind, const db_facility& facility, Room_records& records) const {
    need(in_play(facility), "a facility is off the grid");
    const Room_contents room = contents_of(cell(place_of(facility)).area_sort);
    need(room.facility == kind, "a facility stands in a room that has none of its kind");
    need(within(facility.at_order, 1, room.facility_count), "a facility's slot is out of range");
    records.take(place_of(facility), facility.at_order);
    need(within(facility.lv, 1, most), "a facility's level is out of range");
    need(within(facility.running_time, 0, most), "a facility's cycle is out of range");
  }

  // Each room holds every record of its kind, as its finishing laid them, on the floors in play and the
  // spare one below them.
  void check_facilities() const {
    std::map<Facility_kind, Room_records> facilities;
    std::map<Dog_kind, Room_records> kennels;
    check_facility_lists(facilities);
    check_dog_lists(kennels);
    for_each_area(1, game_.max_floor + 1, [&](Place place) {
      const Room_contents room = contents_of(cell(place).area_sort);
      if (room.facility != Facility_kind::none) {
        need(facilities.at(room.facility).at(place) == room.facility_count, "a room lacks a facility");
      }
      if (room.dogs != Dog_kind::none) {
        need(kennels.at(room.dogs).at(place) == Doggy::kennel_size, "a kennel lacks a dog");
      }
    });
  }

  void check_facility_lists(std::map<Facility_kind, Room_records>& rooms) const {
    using enum Facility_kind;
    for (const auto& [list, kind] : {std::pair{&game_.trap_arr, trap},
                                     {&game_.fear_trap_arr, fear_trap},
                                     {&game_.flame_trap_arr, flame_trap},
                                     {&game_.teleport_trap_arr, teleport_trap},
                                     {&game_.bless_spring_arr, bless_spring},
                                     {&game_.herb_arr, herb},
                                     {&game_.melody_arr, melody},
                                     {&game_.star_light_arr, star_light},
                                     {&game_.alchemy_arr, alchemy},
                                     {&game_.farm_arr, farm},
                                     {&game_.training_arr, training},
                                     {&game_.trainingS_arr, trainingS}}) {
      Room_records& records =
          rooms.try_emplace(kind, "two facilities share a slot, or a room's stand apart", *this)
              .first->second;
      for (const db_facility& facility : *list) check_facility(kind, facility, records);
    }
  }

  void check_dog_lists(std::map<Dog_kind, Room_records>& kennels) const {
    for (const auto& [list, kind] :
         {std::pair{&game_.doggy_arr, Dog_kind::first}, {&game_.doggy_2_arr, Dog_kind::second}}) {
      Room_records& records =
          kennels.try_emplace(kind, "two dogs share a slot, or a kennel's stand apart", *this).first->second;
      for (const db_doggy& dog : *list) {
        need(in_play(dog) && within(dog.at_order, 1, Doggy::kennel_size), "a dog is off the grid");
        need(contents_of(cell(place_of(dog)).area_sort).dogs == kind,
             "a dog stands in a room that has no kennel of its kind");
        records.take(place_of(dog), dog.at_order);
        need(within(dog.hp, least, most), "a dog's hit points are out of range");  // below 0 once it is down
        const int points = dog_type(kind).points;                                  // as for the defaults
        need(within(dog.atk, 0, points) && within(dog.def, 0, points), "a dog's numbers are out of range");
        need(within(dog.running_time, 0, most), "a dog's revival is out of range");
      }
    }
  }

  // Each item has one holder: the player, the adventurers' pool or the one adventurer who carries it. One
  // that lies in the dungeon is the player's, and its cell holds it; a cell holds no other.
  void check_items() const {
    List<int> carriers(item_count);
    for (const db_adventurer& adv : game_.adv_arr) {
      if (adv.eq != 0) ++carriers[adv.eq];
    }
    for (int eq = 1; eq <= item_count; ++eq) {
      const db_equipment_stat& item = game_.eq_stat_arr[eq];
      need(carriers[eq] + item.have_yn + item.adv_stock_yn == 1, "an item has two holders, or none");
      if (item.at_floor == 0 && item.at_x == 0 && item.at_y == 0) continue;
      need(in_play(item) && item.have_yn, "an item lies where the player did not place it");
      need(cell(place_of(item)).eq == eq, "a placed item is not in its cell");
    }
    for_each_area(0, floor_count() - 1, [&](Place place) {
      const int eq = cell(place).eq;
      need(eq == 0 || place_of(game_.eq_stat_arr[eq]) == place,
           "a cell holds an item that nobody placed there");
    });
  }

  const Saved_game& game_;
  std::set<int> monster_nos_;
  std::set<std::array<int, 4>> posts_;  // floor, column, row and slot of each monster on the grid
};

}  // namespace

void check_soundness(const Saved_game& game) {
  Checker(game).run();
}

}  // namespace tarnwick
