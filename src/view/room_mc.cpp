/*
 * Copies an area's state out of the dungeon into a Tile_recipe and draws the area's tile from it:
 * ground, room, walls, contents and covers. A full redraw goes through lay, which does nothing if
 * the new recipe equals the held one. Smaller changes write to the held recipe as well as to the
 * picture, so that this comparison stays true. shown_gauges_ and shown_dogs_ point into the
 * recipe's vectors, which must therefore not be resized or replaced while those pointers are in
 * use.
 */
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
  // in_play comes first, so that room_at is not asked about a neighbour that it rejects. Both
  // kinds must open towards each other: a way out on one side alone gives a solid wall.
  return Dungeon::in_play(neighbour) && Dungeon::room_at(place).opens(side) &&
         Dungeon::room_at(neighbour).opens(opposite(side));
}

void draw_wall_across(Shape& walls, double y, bool doorway, bool lip) {
  const auto piece = [&](double x, double width) {
    walls.fill({x, y, width, wall_thick}, wall_colour);
    if (lip) walls.fill({x, y + wall_thick, width, wall_2d}, lip_colour);
  };
  if (!doorway) return piece(wall_thick, tile_width - 2 * wall_thick);
  // The wall along the left side fills the first 2 units, so a stub is 20 - 2 = 18 wide and the
  // left one spans 2 to 20.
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
  switch (cell.build_stat) {
    case Build_stat::none: cover = Cover::none; break;
    case Build_stat::reserved: cover = Cover::reserved; break;
    default: cover = Cover::building; break;
  }
  blocks = cell.build_counter_b;
  room_walk_yn = cell.room_walk_yn;
  // draw_walls unpacks doorways as up, left, down, right, so `sides` has to run in that order.
  std::ranges::transform(sides, doorways.begin(),
                         [place](Direction side) { return has_doorway(place, side); });
}

Room_mc::Room_mc(Place place, Tile_recipe recipe, int frame)
    : place_(place), recipe_(std::move(recipe)), room_sort_(recipe_.kind) {
  draw_recipe(frame);
}

// Equal recipes leave the tile alone, and `frame` is then not applied; show_frame changes that
// picture without a redraw.
bool Room_mc::lay(Tile_recipe recipe, int frame) {
  if (recipe == recipe_) return false;
  clear();
  recipe_ = std::move(recipe);
  room_sort_ = recipe_.kind;
  // draw_recipe sets these only for what the new recipe has, and the gauge and dog pointers led
  // into the old recipe's vectors, so they are reset before it runs.
  eq_mc_ = nullptr;
  room_hp_bar_ = nullptr;
  broken_mc_ = nullptr;
  contents_ = nullptr;
  gauges_ = {};
  shown_gauges_ = {};
  doggy_point_mc_arr_ = {};
  shown_dogs_ = {};
  draw_recipe(frame);
  return true;
}

void Room_mc::draw_recipe(int frame) {
  add_picture(Terrain_pic::terrain_pic_arr[recipe_.terrain]);
  room_picture_ = &add_picture(Room_pic::room_pic_arr[room_sort_][frame]);
  draw_walls();

  if (recipe_.destroy_yn) {
    const Point position{(tile_width - Other_pic::red_bar_2_pic.width()) / 2, tile_height - 5};
    room_hp_bar_ = &add<Gauge_bar>(position, Gauge_bar::Length::long_bar, Other_pic::green_bar_2_pic);
  }
  if (recipe_.eq > 0) eq_mc_ = &add_picture(Equipment_pic::eq_pic_arr[recipe_.eq], {5, 0}, 0.7);
  // Later pictures lie above earlier ones. contents_ and the still empty broken_mc_ take their
  // places here, so what is put in them afterwards stays under the cover.
  if (is_walkable(room_sort_)) contents_ = &add_group();
  if (recipe_.room_max_hp > 0) broken_mc_ = &add_picture({});
  show_room_hp();

  if (recipe_.cover != Tile_recipe::Cover::none) {
    add_picture(recipe_.cover == Tile_recipe::Cover::reserved ? Other_pic::cover_subbuild_pic
                                                              : Other_pic::cover_build_pic);
  }
  for (int block = 1; block <= recipe_.blocks; ++block) add_block(block);

  // By reference, since add_gauge and add_dog keep the entry's address; that of a copy would
  // dangle.
  for (auto& monster : recipe_.monsters) add_monster(monster);
  for (auto& dog : recipe_.dogs) add_dog(dog);
  for (auto& facility : recipe_.facilities) add_facility(facility);
}

void Room_mc::draw_walls() {
  auto& walls = add<Shape>();
  const auto [up, left, down, right] = recipe_.doorways;
  draw_wall_across(walls, 0, up, up || recipe_.room_walk_yn);
  draw_wall_along(walls, 0, left);
  // No lip here: it would start at tile_height, outside the tile.
  draw_wall_across(walls, tile_height - wall_thick, down, false);
  draw_wall_along(walls, tile_width - wall_thick, right);
}

void Room_mc::add_monster(Tile_recipe::Monster& monster) {
  // A monster beyond the kind's slots is not drawn but stays in the recipe, where refresh_bar
  // still finds it.
  if (monster.slot > contents_of(room_sort_).monster_slots) return;
  const Point position{monster_x(room_sort_, monster.slot), 15};
  const Rect block = contents_->add_picture(Other_pic::creature_block_pic, position, 0.5).bounds();
  contents_->add_picture(Monster_pic::monster_pic_arr[monster.pic], position, 0.5);
  add_gauge(monster.slot, {block.x + 5, block.bottom() + 2}, monster.gauge);
}

void Room_mc::add_dog(Tile_recipe::Dog& dog) {
  if (contents_ == nullptr) return;
  const bool shares_room = room_sort_ == Room_kind::monster_kennel || room_sort_ == Room_kind::trap_kennel;
  // Dots are 6 apart: the second is at 60 + 6 = 66 in the two kennel kinds, and at 35 + 6 = 41
  // elsewhere.
  doggy_point_mc_arr_[dog.slot] =
      &contents_->add_picture({}, {(shares_room ? 60 : 35) + (dog.slot - 1) * 6.0, 52});
  shown_dogs_[dog.slot] = &dog;
  show_dot(dog.slot);
}

void Room_mc::add_facility(Tile_recipe::Facility& facility) {
  if (contents_ != nullptr)
    add_gauge(facility.slot, {facility_x(room_sort_, facility.slot), 54}, facility.gauge);
}

void Room_mc::add_gauge(int slot, Point position, Gauge& gauge) {
  // Monsters and facilities share these slots, so one slot number must not serve both in a room.
  // Bar and gauge are both stored before show_gauge, which reads them.
  gauges_[slot] = &contents_->add<Gauge_bar>(position, Gauge_bar::Length::short_bar, colour_of(gauge));
  shown_gauges_[slot] = &gauge;
  show_gauge(slot);
}

void Room_mc::show_frame(int frame) {
  room_picture_->set_picture(Room_pic::room_pic_arr[room_sort_][frame]);
}

// What is not drawn is still written down, so that the recipe stays the game's.
void Room_mc::refresh_bar(int slot, Gauge gauge) {
  // The pointer leads into recipe_, so one write updates the recipe and gives show_gauge its
  // values.
  if (Gauge* shown = shown_gauges_[slot]) {
    *shown = gauge;
    return show_gauge(slot);
  }
  for (auto& monster : recipe_.monsters) {
    if (monster.slot == slot) monster.gauge = gauge;
  }
  for (auto& facility : recipe_.facilities) {
    if (facility.slot == slot) facility.gauge = gauge;
  }
}

void Room_mc::show_gauge(int slot) {
  const Gauge& gauge = *shown_gauges_[slot];
  // Set each time, since the new gauge may be of another kind than the one the bar was made for.
  gauges_[slot]->set_colour(colour_of(gauge));
  gauges_[slot]->refresh_bar(gauge.value, gauge.maximum);
}

void Room_mc::refresh_point(const db_doggy& dog) {
  if (Tile_recipe::Dog* shown = shown_dogs_[dog.at_order]) {
    shown->live_yn = dog.live_yn;
    return show_dot(dog.at_order);
  }
  for (auto& held : recipe_.dogs) {
    if (held.slot == dog.at_order) held.live_yn = dog.live_yn;
  }
}

void Room_mc::show_dot(int slot) {
  doggy_point_mc_arr_[slot]->set_picture(shown_dogs_[slot]->live_yn ? Other_pic::green_point_pic
                                                                    : Other_pic::red_point_pic);
}

void Room_mc::refresh_room_hp() {
  // Only the current points are read again; a changed maximum arrives with a new recipe through
  // lay.
  recipe_.room_hp = Dungeon::cell(place_).room_hp;
  show_room_hp();
}

void Room_mc::show_room_hp() {
  if (room_hp_bar_ != nullptr) room_hp_bar_->refresh_bar(recipe_.room_hp, recipe_.room_max_hp);
  // A room whose maximum is 0 has no broken_mc_, so it does not show as broken although its points
  // are 0 too.
  if (broken_mc_ != nullptr && recipe_.room_hp <= 0) broken_mc_->set_picture(Other_pic::area_broken_pic);
}

void Room_mc::remove_eq() {
  recipe_.eq = 0;
  // The pointer is cleared as the picture goes, so a second call finds nothing to remove.
  if (eq_mc_ != nullptr) std::exchange(eq_mc_, nullptr)->remove();
}

// Any that were missed first, so that the tile shows as many as it holds.
void Room_mc::add_new_block(int block) {
  while (recipe_.blocks < block) add_block(++recipe_.blocks);
}

void Room_mc::add_block(int block) {
  const Picture& brick = Other_pic::build_block_pic;
  // Blocks count from 1 and fill row by row from the top left. If five bricks fit across, block 7
  // gives 6 / 5: row 1, column 1, the second brick of the second row.
  const auto [row, column] = std::div(block - 1, Main::room_width / brick.size().width);
  add_picture(brick, {column * brick.width(), row * brick.height()});
}

}  // namespace tarnwick
