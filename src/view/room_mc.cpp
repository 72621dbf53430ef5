#include "view/room_mc.hpp"

#include "catalogue/room_contents.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "world/dungeon.hpp"
#include "world/gauges.hpp"

namespace tarnwick {
namespace {

constexpr double tile_width = Main::room_width;
constexpr double tile_height = Main::room_height;

constexpr double wall_thick = 2;
constexpr double wall_width = 20;   // of the stubs beside a doorway at the top or bottom
constexpr double wall_height = 15;  // of those at the left or right
constexpr double wall_2d = 6;       // the lip, which shows a wall's face
constexpr Colour wall_colour = 0x151515;
constexpr Colour lip_colour = 0x252525;

// By the two kinds' own ways out, whichever passages the player has closed.
bool has_doorway(Place place, Direction side) {
  const Place neighbour = place.toward(side);
  return Dungeon::in_play(neighbour) && Dungeon::room_at(place).opens(side) &&
         Dungeon::room_at(neighbour).opens(opposite(side));
}

void draw_wall_across(Shape& walls, double y, bool doorway, bool lip) {
  const auto piece = [&](double x, double width) {
    walls.fill({x, y, width, wall_thick}, wall_colour);
    if (lip) walls.fill({x, y + wall_thick, width, wall_2d}, lip_colour);
  };
  if (!doorway) return piece(wall_thick, tile_width - 2 * wall_thick);
  constexpr double stub = wall_width - wall_thick;
  piece(wall_thick, stub);
  piece(tile_width - stub, stub);
}

void draw_wall_along(Shape& walls, double x, bool doorway) {
  if (!doorway) return walls.fill({x, 0, wall_thick, tile_height}, wall_colour);
  walls.fill({x, 0, wall_thick, wall_height}, wall_colour);
  walls.fill({x, wall_height, wall_thick, wall_2d}, lip_colour);
  // Both stubs are as long; the lower one reaches a wall's thickness into the area below, under its tile.
  walls.fill({x, tile_height - wall_height + wall_thick, wall_thick, wall_height}, wall_colour);
}

double monster_x(Room_kind kind, int slot) {
  if (kind == Room_kind::double_monster_room) return slot == 1 ? 5 : 55;
  return kind == Room_kind::monster_kennel ? 5 : 30;
}

double facility_x(Room_kind kind, int slot) {
  if (kind == Room_kind::trap_kennel || kind == Room_kind::double_trap) return slot == 1 ? 10 : 60;
  if (contents_of(kind).facility_count == 2) return slot == 1 ? 16 : 52;
  return 35;
}

const Picture& colour_of(Gauge gauge) {
  switch (gauge.kind) {
    case Gauge::Kind::revival: return Other_pic::yellow_bar_pic;
    case Gauge::Kind::training: return Other_pic::blue_bar_pic;
    default: return Other_pic::green_bar_pic;
  }
}

}  // namespace

Tile_recipe::Tile_recipe(Place place) {
  const db_dungeon& cell = Dungeon::cell(place);
  terrain = cell.area_floor_sort;
  kind = cell.area_sort;
  eq = cell.eq;
  destroy_yn = cell.destroy_yn;
  room_hp = cell.room_hp;
  room_max_hp = cell.room_max_hp;
  build_stat = cell.build_stat;
  blocks = cell.build_counter_b;
  room_walk_yn = cell.room_walk_yn;
  std::ranges::transform(sides, doorways.begin(),
                         [place](Direction side) { return has_doorway(place, side); });
}

Room_mc::Room_mc(Place place, const Tile_recipe& recipe) : place_(place), room_sort_(recipe.kind) {
  add_picture(Terrain_pic::terrain_pic_arr[recipe.terrain]);
  room_picture_ = &add_picture(Room_pic::room_pic_arr[room_sort_][1]);
  draw_walls(recipe);

  if (recipe.destroy_yn) {
    const Point position{(tile_width - Other_pic::red_bar_2_pic.width()) / 2, tile_height - 5};
    room_hp_bar_ = &add<Gauge_bar>(position, Gauge_bar::Length::long_bar, Other_pic::green_bar_2_pic);
  }
  if (recipe.eq > 0) eq_mc_ = &add_picture(Equipment_pic::eq_pic_arr[recipe.eq], {5, 0}, 0.7);
  if (is_walkable(room_sort_)) contents_ = &add_group();
  if (recipe.room_max_hp > 0) broken_mc_ = &add_picture({});
  if (room_hp_bar_ != nullptr) room_hp_bar_->refresh_bar(recipe.room_hp, recipe.room_max_hp);
  if (broken_mc_ != nullptr && recipe.room_hp <= 0) broken_mc_->set_picture(Other_pic::area_broken_pic);

  if (recipe.build_stat != Build_stat::none) {
    add_picture(recipe.build_stat == Build_stat::reserved ? Other_pic::cover_subbuild_pic
                                                          : Other_pic::cover_build_pic);
  }
  for (int block = 1; block <= recipe.blocks; ++block) add_new_block(block);

  for (const auto& monster : recipe.monsters) add_monster(monster);
  for (const auto& dog : recipe.dogs) add_dog(dog);
  for (const auto& facility : recipe.facilities) add_facility(facility);
}

void Room_mc::draw_walls(const Tile_recipe& recipe) {
  auto& walls = add<Shape>();
  const auto [up, left, down, right] = recipe.doorways;
  draw_wall_across(walls, 0, up, up || recipe.room_walk_yn);
  draw_wall_along(walls, 0, left);
  draw_wall_across(walls, tile_height - wall_thick, down, false);
  draw_wall_along(walls, tile_width - wall_thick, right);
}

void Room_mc::add_monster(const Tile_recipe::Monster& monster) {
  if (monster.slot > contents_of(room_sort_).monster_slots) return;
  const Point position{monster_x(room_sort_, monster.slot), 15};
  const Rect block = contents_->add_picture(Other_pic::creature_block_pic, position, 0.5).bounds();
  contents_->add_picture(Monster_pic::monster_pic_arr[monster.pic], position, 0.5);
  add_gauge(monster.slot, {block.x + 5, block.bottom() + 2}, monster.gauge);
}

void Room_mc::add_dog(const Tile_recipe::Dog& dog) {
  if (contents_ == nullptr) return;
  const bool shares_room = room_sort_ == Room_kind::monster_kennel || room_sort_ == Room_kind::trap_kennel;
  doggy_point_mc_arr_[dog.slot] =
      &contents_->add_picture({}, {(shares_room ? 60 : 35) + (dog.slot - 1) * 6.0, 52});
  show_dot(dog.slot, dog.live_yn);
}

void Room_mc::add_facility(const Tile_recipe::Facility& facility) {
  if (contents_ != nullptr)
    add_gauge(facility.slot, {facility_x(room_sort_, facility.slot), 54}, facility.gauge);
}

void Room_mc::add_gauge(int slot, Point position, Gauge gauge) {
  gauges_[slot] = &contents_->add<Gauge_bar>(position, Gauge_bar::Length::short_bar, colour_of(gauge));
  refresh_bar(slot, gauge);
}

void Room_mc::show_frame(int frame) {
  room_picture_->set_picture(Room_pic::room_pic_arr[room_sort_][frame]);
}

void Room_mc::refresh_bar(int slot, Gauge gauge) {
  if (Gauge_bar* bar = gauges_[slot]) {
    bar->set_colour(colour_of(gauge));
    bar->refresh_bar(gauge.value, gauge.maximum);
  }
}

void Room_mc::refresh_point(const db_doggy& dog) {
  show_dot(dog.at_order, dog.live_yn);
}

void Room_mc::show_dot(int slot, bool live_yn) {
  if (Bitmap* dot = doggy_point_mc_arr_[slot]) {
    dot->set_picture(live_yn ? Other_pic::green_point_pic : Other_pic::red_point_pic);
  }
}

void Room_mc::refresh_room_hp() {
  const db_dungeon& cell = Dungeon::cell(place_);
  if (room_hp_bar_ != nullptr) room_hp_bar_->refresh_bar(cell.room_hp, cell.room_max_hp);
  if (broken_mc_ != nullptr && cell.room_hp <= 0) broken_mc_->set_picture(Other_pic::area_broken_pic);
}

void Room_mc::remove_eq() {
  if (eq_mc_ != nullptr) std::exchange(eq_mc_, nullptr)->remove();
}

void Room_mc::add_new_block(int block) {
  const Picture& brick = Other_pic::build_block_pic;
  const auto [row, column] = std::div(block - 1, Main::room_width / brick.size().width);
  add_picture(brick, {column * brick.width(), row * brick.height()});
}

}  // namespace tarnwick
