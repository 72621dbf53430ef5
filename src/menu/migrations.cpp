#include "menu/migrations.hpp"

#include <algorithm>
#include <cstddef>
#include <map>

#include "menu/game_json.hpp"
#include "platform/random.hpp"
#include "shell/arithmetic.hpp"

namespace tarnwick {
namespace {

// The grid of every first-edition save, and the mix of terrain that later releases brought.
constexpr int old_width = 6;
constexpr int old_height = 5;
const List<int> second_mix{30, 55, 10, 5};

constexpr int first_edition_food = 500;
constexpr int food_per_monster = 50;
constexpr int monster_kind_num = 9999;
constexpr int new_upgrade_max_lv = 10;
constexpr int default_lv_type = 2;  // for saves from before there was a choice

db_dungeon& cell_at(Saved_game& game, Place place) {
  if (place.floor < 0 || place.floor >= std::ssize(game.dungeon_arr))
    throw Refused("an old save's grid is short");
  auto& floor = game.dungeon_arr[place.floor];
  if (place.x < 0 || place.x >= std::ssize(floor) || place.y < 0 || place.y >= std::ssize(floor[place.x])) {
    throw Refused("an old save's grid is short");
  }
  return floor[place.x][place.y];
}

bool on_old_grid(Place place, int max_floor) {
  return place.floor >= 1 && place.floor <= max_floor && place.x >= 1 && place.x <= old_width &&
         place.y >= 1 && place.y <= old_height;
}

// Tables that have grown since: the new entries start as in a new game, but for the room researches,
// which take the state that the game's progress gives them.
template <class T>
void grow(List<T>& table, const List<T>& fresh) {
  for (int index = table.count() + 1; index <= fresh.count(); ++index) table.push(fresh[index]);
}
template <class T>
void grow(List<T>& table, int count) {
  if (table.count() < count) table.resize(count);
}

void grow_tables(Saved_game& game) {
  grow(game.new_event_arr, Main::tutorial_count);
  grow(game.sp_event_arr, Main::special_event_count);
  grow(game.pro_event_arr, profession_count);
  grow(game.unlock_event_arr, Main::unlock_event_count);
  grow(game.upgrade_event_arr, Main::upgrade_event_count);
  grow(game.adv_unlock_stat_arr, profession_count);
  grow(game.eq_stat_arr, Equipment::starting_stats());
  grow(game.area_stat_arr, Room::starting_stats());
  grow(game.monster_base_stat_arr, Monster::starting_base_stats());
  for (int no = game.research_room_stat_arr.count() + 1; no <= room_research_count; ++no)
    game.research_room_stat_arr.push(Research::grown_room_stat(game.research_room_stat_arr, no));
  grow(game.research_monster_stat_arr, Research::starting_monster_stats());
  grow(game.research_upgrade_stat_arr, Research::starting_upgrade_stats());
}

void take_off_head_list(Saved_game& game, const db_adventurer& adv) {
  for (List<int>& people : game.floor_people_no_arr)
    people.remove_if([&](int idd) { return idd == adv.idd; });
}

// A map of known areas on a wider grid, as far down as `floors` at least.
Known_areas widened(const Known_areas& known, int width, int height, int floors) {
  Known_areas wider(width, height);
  wider.forget(0, std::max(floors, known.floor_count()) - 1);
  for (int floor = 0; floor < known.floor_count(); ++floor) {
    for (int x = 1; x <= std::min(width, known.width()); ++x) {
      for (int y = 1; y <= std::min(height, known.height()); ++y) {
        if (known.knows({floor, x, y})) wider.mark({floor, x, y});
      }
    }
  }
  return wider;
}

// Saves up to 1.0.5 lack three of the adventurers' fields, and may hold some off the grid.
void rebuild_first_adventurers(Saved_game& game) {
  for (int index = game.adv_arr.count(); index >= 1; --index) {
    db_adventurer& adv = game.adv_arr[index];
    adv.target_type = adv.satisfied() ? Adv_target::retracing : Adv_target::exploring;
    adv.sortt = Adv_kind::entrance;
    adv.dir_back_yn = false;
    adv.battle_cd_time = 0;
    if (on_old_grid(place_of(adv), game.max_floor)) continue;
    // Gone for good: off its head list, and its item back in the pool.
    take_off_head_list(game, adv);
    if (adv.eq > 0 && adv.eq <= game.eq_stat_arr.count()) game.eq_stat_arr[adv.eq].adv_stock_yn = true;
    game.adv_arr.remove(index);
  }
}

// Saves up to 1.0.6 have five columns.
void add_sixth_column(Saved_game& game) {
  for (int floor = 0; floor <= game.max_floor; ++floor) {
    if (floor >= std::ssize(game.dungeon_arr)) throw Refused("an old save's grid is short");
    Dungeon::Floor& columns = game.dungeon_arr[floor];
    columns.resize(old_width + 1);
    columns[old_width].assign(old_height + 1, db_dungeon{});
    if (floor > 0) {
      for (db_dungeon& cell : columns[old_width]) cell.set_room(Room_kind::stone_block);
    }
  }
  for (db_adventurer& adv : game.adv_arr) {
    adv.know_yn_arr = widened(adv.know_yn_arr, old_width, old_height, adv.max_floor + 2);
  }
  game.doggy_default_atk = game.doggy_default_def = 10;
  game.doggy_2_default_atk = game.doggy_2_default_def = 20;
  game.new_event_arr = List<int>(18);
}

// One cell of a first edition's grid, made from the old cell at its place: stone is rolled again with the
// new mix of terrain, and the cell is open on every side, with no work under way and no monster marked.
db_dungeon converted_cell(const db_dungeon& old) {
  db_dungeon cell = old;
  cell.area_floor_sort = Terrain::soil;
  if (old.area_sort == Room_kind::stone_block) {
    const int roll = random_pick(100);
    const Terrain terrain = roll <= 30   ? Terrain::soil
                            : roll <= 85 ? Terrain::stone
                            : roll <= 95 ? Terrain::hard_stone
                                         : Terrain::water;
    constexpr Slots<Room_kind, terrain_count> blocks{
        {Room_kind::soil_block, Room_kind::stone_block, Room_kind::hard_stone_block, Room_kind::open_floor}};
    cell.area_floor_sort = terrain;
    cell.area_sort = blocks[terrain];
  }
  cell.build_stat = Build_stat::none;
  cell.build_counter = cell.build_counter_b = 0;
  cell.terrain_walk_yn = cell.area_floor_sort != Terrain::water;
  cell.open_dir_yn_arr = {{true, true, true, true}};
  cell.have_monster_yn_arr = {};
  return cell;
}

void convert_grid(Saved_game& game) {
  for (int floor = 0; floor <= game.max_floor; ++floor) {
    Dungeon::Floor columns(old_width + 1, std::vector<db_dungeon>(old_height + 1));
    for (int x = 0; x <= old_width; ++x) {
      for (int y = 0; y <= old_height; ++y) {
        db_dungeon& cell = columns[x][y] = converted_cell(cell_at(game, {floor, x, y}));
        const Room_kind kind = cell.area_sort;
        if (floor >= 1 && kind != Room_kind::open_floor && !is_block(kind)) ++game.room_build_num;
        if (floor == 1 && kind == Room_kind::stairs_up) cell.set_room(Room_kind::open_floor);
        const db_facility trainer{.at_floor = floor, .at_x = x, .at_y = y};
        if (kind == Room_kind::training) game.training_arr.push(trainer);
        if (kind == Room_kind::advanced_training) game.trainingS_arr.push(trainer);
      }
    }
    game.dungeon_arr[floor] = std::move(columns);
  }
  // The floor below is rolled anew, and nothing lies deeper.
  const int below = game.max_floor + 1;
  game.dungeon_arr.resize(below + 1);
  game.dungeon_arr[below] = Dungeon::roll_floor(below, old_width, old_height, game.terrain_content_arr);
  game.floor_people_no_arr.resize(below + 1);
  game.floor_people_no_arr[below].clear();
}

// What stood where the entrance now lies leaves with its room: the item goes back to the player, the
// monsters into reserve, and its traps and dogs are gone.
void clear_area(Saved_game& game, Place place, Room_kind kind) {
  db_dungeon& cell = cell_at(game, place);
  if (cell.eq > 0 && cell.eq <= game.eq_stat_arr.count()) move_to(game.eq_stat_arr[cell.eq], Place{});
  cell.eq = 0;
  for (int code = 1; code <= effect_count; ++code) cell.*db_dungeon::area_field(Effect{code}) = 0;
  cell.set_room(kind);
  for (db_monster& monster : game.monster_arr) {
    if (place_of(monster) != place) continue;
    // Its force was counted on guard; in reserve it is counted when the monsters are rebuilt.
    add_to(game.dungeon_force, -Monster::force_of(monster));
    move_to(monster, Place{});
    monster.at_order = 0;
  }
  const auto here = [&](const auto& record) { return place_of(record) == place; };
  for (auto* list : {&game.trap_arr, &game.fear_trap_arr, &game.flame_trap_arr, &game.teleport_trap_arr,
                     &game.bless_spring_arr, &game.herb_arr, &game.melody_arr, &game.star_light_arr,
                     &game.alchemy_arr, &game.farm_arr, &game.training_arr, &game.trainingS_arr}) {
    list->remove_if(here);
  }
  game.doggy_arr.remove_if(here);
  game.doggy_2_arr.remove_if(here);
}

void lay_out_entrance(Saved_game& game) {
  cell_at(game, {0, 1, 1}).set_room(Room_kind::stairs_down);
  if (cell_at(game, {1, 1, 1}).area_sort == Room_kind::stairs_down)
    clear_area(game, {2, 1, 1}, Room_kind::open_floor);
  if (cell_at(game, {1, 1, 1}).area_sort != Room_kind::stairs_up)
    clear_area(game, {1, 1, 1}, Room_kind::stairs_up);
}

void rebuild_monsters(Saved_game& game) {
  for (int index = game.monster_arr.count(); index >= 1; --index) {
    db_monster& monster = game.monster_arr[index];
    if (monster.sortt < 1 || monster.sortt > Monster::monster_base_arr.count()) {
      throw Refused("an old save holds a monster of an unknown kind");
    }
    monster.no = ++game.monster_no;
    monster.pro_talent_arr = Monster::monster_base_arr[monster.sortt].pro_talent_arr;
    const int first = monster.pro_talent_arr.empty()
                          ? random_pick(Monster::monster_talent_arr.count())
                          : monster.pro_talent_arr[random_pick(monster.pro_talent_arr.count())];
    monster.talent_arr = {{first, random_pick(Monster::monster_talent_arr.count())}};
    monster.hungry_yn = true;

    const bool trains =
        monster.placed() && (cell_at(game, place_of(monster)).area_sort == Room_kind::training ||
                             cell_at(game, place_of(monster)).area_sort == Room_kind::advanced_training);
    if (!monster.placed() || trains) add_to(game.dungeon_force, Monster::force_of(monster));
    if (monster.placed() && monster.alive()) {
      if (monster.at_order < 1 || monster.at_order > 2) throw Refused("an old save's monster has no slot");
      cell_at(game, place_of(monster)).have_monster_yn_arr[monster.at_order] = true;
    }
  }
  for (List<db_facility>* list : {&game.training_arr, &game.trainingS_arr}) {
    for (db_facility& trainer : *list) {
      const int found = game.monster_arr.find(
          [&](const db_monster& monster) { return place_of(monster) == place_of(trainer); });
      trainer.target_no = found == 0 ? 0 : game.monster_arr[found].no;
    }
  }
}

// A first edition's adventurer caught between two areas belongs to the nearer.
void re_anchor(db_adventurer& adv) {
  double span = 0;
  if (adv.now_dir == Direction::up || adv.now_dir == Direction::down) span = Main::room_height;
  if (adv.now_dir == Direction::left || adv.now_dir == Direction::right) span = Main::room_width;
  if (span == 0 || adv.dist / span <= 0.5) return;
  const Place nearer = place_of(adv).toward(adv.now_dir);
  if (!on_old_grid(nearer, adv.max_floor + 1)) throw Refused("an old save's adventurer walks off the grid");
  move_to(adv, nearer);
  adv.dist = static_cast<int>(span) - adv.dist;
  adv.dir_back_yn = true;
  if (adv.back_yn) {
    adv.pop_route();
  } else {
    adv.push_route(nearer);
    if (nearer.floor < adv.know_yn_arr.floor_count()) adv.know_yn_arr.mark(nearer);
  }
}

void convert_first_edition(Saved_game& game, const Old_keys& old) {
  grow_tables(game);
  db_research_upgrade_stat& depth = game.research_upgrade_stat_arr[Upgrade::depth];
  depth.research_lv = std::clamp(game.limit_floor - Dungeon::starting_limit_floor, 0, depth.research_max_lv);
  for (int tutorial = 19; tutorial <= 22; ++tutorial) game.new_event_arr[tutorial] = 1;

  game.resource_arr[Resource::bone] = old.bone_num;
  game.resource_arr[Resource::soul] = old.soul_num;
  game.resource_arr[Resource::resentment] = old.resentment_num;
  game.flame_trap_default_lv = old.deadly_trap_default_lv;
  game.flame_trap_arr = old.deadly_trap_arr;
  game.monster_arr = old.creature_arr;
  game.monster_base_stat_arr = old.creature_base_stat_arr;
  game.monster_detail_on_yn = old.creature_detail_on_yn;

  game.game_goal_arr = {Goal::reputation, Goal::force, Goal::none};
  game.game_goal_num_arr = {2000, 2000, 0};

  game.dungeon_width = old_width;
  game.dungeon_height = old_height;
  game.job_no = 0;
  game.limit_monster = Monster::starting_limit_monster;
  game.lv_limit = Monster::starting_lv_limit;
  db_work_devil worker{.idd = 1};
  move_to(worker, Place{game.core_at_floor, game.core_at_x, game.core_at_y});
  game.work_devil_arr = {worker};
  game.training_arr.clear();
  game.trainingS_arr.clear();
  game.farm_arr.clear();

  game.terrain_content_arr = second_mix;
  convert_grid(game);
  lay_out_entrance(game);
  rebuild_monsters(game);

  // Every kind of monster as at the start of a second-edition game.
  game.monster_base_stat_arr.resize(monster_kind_count);
  for (db_monster_base_stat& kind : game.monster_base_stat_arr) {
    kind = {.num = monster_kind_num + Main::key, .first_time = true};
  }
  for (const int kind : Monster::starting_kinds)
    game.monster_base_stat_arr[kind] = {.can_use = true, .num = monster_kind_num + Main::key};

  for (db_adventurer& adv : game.adv_arr) {
    adv.dir_back_yn = false;
    adv.sortt = Adv_kind::entrance;
    adv.battle_cd_time = 0;
    re_anchor(adv);
  }

  for (int pro = 1; pro <= profession_count; ++pro)
    game.adv_unlock_stat_arr[pro] = game.pro_event_arr[pro] != 0;
  game.adv_unlock_stat_arr[1] = true;  // or nobody would ever come
  game.pro_event_arr[13] = game.pro_event_arr[14] = 0;

  game.resource_arr[Resource::research_point] = old.devilcoin_num + Main::key;
  game.resource_arr[Resource::food] =
      first_edition_food + food_per_monster * game.monster_arr.count() + Main::key;

  for (int kind = 1; kind <= room_kind_count; ++kind) {
    const bool one_only = kind == number_of(Room_kind::throne) || kind == number_of(Room_kind::core);
    game.area_stat_arr[kind] = one_only
                                   ? db_room_stat{.num = Main::key}
                                   : db_room_stat{.num = Room::unlimited_num + Main::key, .first_time = true};
  }
  for (const int kind : {1,  2,  3,  4,  6,  29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                         40, 62, 63, 64, 65, 66, 67, 68, 58, 71, 5,  7,  8,  18, 19}) {
    game.area_stat_arr[kind].can_use = true;
  }

  // Three cells of the second floor were turned over by hand.
  if (game.dungeon_arr.size() > 2) {
    cell_at(game, {2, 3, 1}).set_terrain(Terrain::soil);
    cell_at(game, {2, 4, 1}).set_terrain(Terrain::stone);
    cell_at(game, {2, 5, 1}).set_terrain(Terrain::hard_stone);
  }
}

// Before 1.1.4 every adventurer counted against the limit, and there was no rubble.
void add_rubble(Saved_game& game) {
  game.normal_adv_num = game.adv_arr.count();
  game.area_stat_arr[Room_kind::rubble] = {.num = Room::unlimited_num + Main::key, .first_time = true};
}

// The two upgrades of the trap levels came with 1.1.8.
void add_trap_upgrades(Saved_game& game) {
  for (const Upgrade upgrade : {Upgrade::trap_lv, Upgrade::flame_trap_lv}) {
    game.research_upgrade_stat_arr[upgrade] = {.research_max_lv = new_upgrade_max_lv,
                                               .can_research_yn = true};
  }
  game.trap_limit_lv = game.flame_trap_limit_lv = Trap::starting_limit_lv;
}

// The adventurers' blows at rooms came with 1.1.15.
void add_battle_cooldown(Saved_game& game) {
  for (db_adventurer& adv : game.adv_arr) adv.battle_cd_time = 0;
}

// The terrain mix of 1.1.17, and two floors rolled with it.
void roll_spare_floors(Saved_game& game) {
  game.terrain_content_arr = second_mix;
  const int last = game.max_floor + 2;
  if (std::ssize(game.dungeon_arr) <= last) game.dungeon_arr.resize(last + 1);
  game.floor_people_no_arr.resize(game.dungeon_arr.size());
  for (int floor = game.max_floor + 1; floor <= last; ++floor) {
    game.dungeon_arr[floor] =
        Dungeon::roll_floor(floor, game.dungeon_width, game.dungeon_height, game.terrain_content_arr);
    game.floor_people_no_arr[floor].clear();
  }
  // Every map of known areas reaches the new floors, unknown.
  for (db_adventurer& adv : game.adv_arr) {
    adv.know_yn_arr = widened(adv.know_yn_arr, game.dungeon_width, game.dungeon_height, last + 1);
  }
}

}  // namespace

void migrate(Saved_game& game, const Old_keys& old) {
  const int version =
      std::min(game.version(), version_number(Main::version_num_1, Main::version_num_2, Main::version_num_3));
  if (version >= version_number(Main::version_num_1, Main::version_num_2, Main::version_num_3)) return;
  // The steps make floors and maps to these sizes, before the checks that hold them to a grid. The first
  // edition's grids are 6 by 5, as step 3 makes them.
  const bool sized = version >= since::second_edition;
  const int width = sized ? game.dungeon_width : old_width;
  const int height = sized ? game.dungeon_height : old_height;
  if (game.max_floor < 1 || game.max_floor > most_floors || width < 1 || width > widest || height < 1 ||
      height > widest) {
    throw Refused("an old save's grid is larger than any");
  }
  std::size_t maps = 0;  // bytes, once every map reaches the floors below
  const auto areas = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (const db_adventurer& adv : game.adv_arr) {
    if (adv.max_floor < 0 || adv.max_floor > most_floors)
      throw Refused("an old save's adventurer is too deep");
    maps += areas * static_cast<std::size_t>(std::max(adv.max_floor, game.max_floor) + 3);
    if (maps > most_record_bytes)
      throw Refused("an old save's maps would take more room than the largest game's");
  }
  grow_tables(game);
  if (version <= version_number(1, 0, 5)) rebuild_first_adventurers(game);
  if (version <= version_number(1, 0, 6)) add_sixth_column(game);
  if (version < since::second_edition) convert_first_edition(game, old);
  if (version < since::waves) add_rubble(game);
  if (version < version_number(1, 1, 8)) add_trap_upgrades(game);
  if (version < since::battle_cooldown) add_battle_cooldown(game);
  if (version < since::terrain_mix) roll_spare_floors(game);
  if (game.adv_lv_type == 0) game.adv_lv_type = default_lv_type;
}

void renumber_adventurers(Saved_game& game) {
  // Every adventurer takes its place in the roster as its number, listed or not, so that no number is
  // left that a newcomer could be given again.
  std::map<int, int> index_of;
  for (int index = 1; index <= game.adv_arr.count(); ++index) {
    if (!index_of.emplace(game.adv_arr[index].idd, index).second)
      throw Refused("two adventurers share a number");
    game.adv_arr[index].idd = index;
  }
  for (List<int>& people : game.floor_people_no_arr) {
    for (int& idd : people) {
      const auto found = index_of.find(idd);
      if (found == index_of.end()) throw Refused("a head list names a stranger");
      idd = found->second;
    }
  }
}

}  // namespace tarnwick
