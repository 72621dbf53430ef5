#include "view/dungeon_mc.hpp"

#include <fmt/core.h>

#include <cmath>

#include "platform/layer.hpp"
#include "platform/stage.hpp"
#include "shell/screen.hpp"
#include "widgets/boxes.hpp"
#include "world/gauges.hpp"

namespace tarnwick {
namespace {

constexpr Colour frame_colour = 0x151515;
constexpr double frame_thickness = 4;
constexpr double smallest_drag = 3;
// The tiles are kept drawn in bands of this many columns, the whole height of the floor: a band holds
// its tiles in the board's own order, and no tile reaches into the next column.
constexpr int band_columns = 4;

// The part of the screen that is clear of the tool bar and the floor selector.
Rect viewing_area() {
  return {140, 40, Main::s_width - 140.0, Main::s_height - 40.0};
}

Point corner_of(int x, int y) {
  return {(x - 1.0) * Main::room_width, (y - 1.0) * Main::room_height};
}

Point grid_extent() {
  return corner_of(Dungeon::dungeon_width + 1, Dungeon::dungeon_height + 1);
}

template <class Figure>
Figure* find_figure(const std::unordered_map<int, Figure*>& figures, int idd) {
  const auto found = figures.find(idd);
  return found == figures.end() ? nullptr : found->second;
}

void remove_figure(auto& figures, int idd) {
  if (const auto entry = figures.extract(idd)) entry.mapped()->remove();
}

}  // namespace

Dungeon_mc::Dungeon_mc(std::function<void(Place)> area_clicked) : area_clicked_(std::move(area_clicked)) {
  // In the middle if it fits, and otherwise from its top left corner.
  const Rect view = viewing_area();
  const Point spare = Point{view.width, view.height} - grid_extent();
  move_to(view.corner() + Point{std::max(0.0, spare.x), std::max(0.0, spare.y)} * 0.5);

  on_press([this] { start_drag(); });
  every_tick([this] { refresh_room(); });
  show_board();
}

// Tiles that hold the recipe that the game gives are kept, with what the canvas keeps of their band, unless
// the grid or the floor has changed. Every band then shows the rooms' first picture.
void Dungeon_mc::show_board() {
  const bool same_grid = tiles_ != nullptr && floor_ == Dungeon::now_floor &&
                         columns_ == Dungeon::dungeon_width && rows_ == Dungeon::dungeon_height;
  floor_ = Dungeon::now_floor;
  columns_ = Dungeon::dungeon_width;
  rows_ = Dungeon::dungeon_height;
  refresh_i_ = now_pic_ = 0;
  adv_mc_arr_.clear();
  work_devil_mc_arr_.clear();
  if (same_grid) {
    figures_->clear();
  } else {
    clear();
    const Point outer = grid_extent() + Point{frame_thickness, frame_thickness} * 2;
    add<Shape>().frame({-frame_thickness, -frame_thickness, outer.x, outer.y}, frame_colour, frame_thickness);
    tiles_ = &add_group();
    bands_.clear();
    area_board_mc_arr_.assign(static_cast<std::size_t>(columns_) * rows_, nullptr);
    figures_ = &add_group();
  }
  lay_tiles(1);
  for (std::size_t band = 0; band < bands_.size(); ++band) show_frame(band, 1);

  for (const db_adventurer& adv : Adv::adv_arr) {
    if (adv.at_floor == floor_) add_adventurer(adv);
  }
  for (const db_work_devil& worker : Work_devil::work_devil_arr) {
    if (worker.at_floor == floor_) add_work_devil_mc(worker);
  }

  boxes().Msg_many.stage_start(Tutorial::map_after_monster);
  boxes().Msg_many.stage_start(Tutorial::map_after_kennel);
}

void Dungeon_mc::refresh_tiles() {
  if (floor_ == Dungeon::now_floor && columns_ == Dungeon::dungeon_width &&
      rows_ == Dungeon::dungeon_height) {
    lay_tiles(picture());
  } else {
    show_board();
  }
}

// Column by column. One walk through each list, rather than one for each tile.
std::vector<Tile_recipe> Dungeon_mc::read_recipes() const {
  std::vector<Tile_recipe> recipes;
  recipes.reserve(area_board_mc_arr_.size());
  Dungeon::for_each_place(floor_, [&](Place place) { recipes.emplace_back(place); });
  const auto at = [&](Place place) -> Tile_recipe* {
    if (place.floor != floor_ || place.x < 1 || place.x > columns_ || place.y < 1 || place.y > rows_) {
      return nullptr;
    }
    return &recipes[static_cast<std::size_t>((place.x - 1) * rows_ + place.y - 1)];
  };

  for (const db_monster& monster : Monster::monster_arr) {
    if (Tile_recipe* tile = at(place_of(monster)))
      tile->monsters.push_back({monster.at_order, monster.pic, gauge_of(monster)});
  }
  for (const Dog_kind kind : {Dog_kind::first, Dog_kind::second}) {
    for (const db_doggy& dog : dog_type(kind).records) {
      Tile_recipe* tile = at(place_of(dog));
      if (tile != nullptr && dog.open_yn) tile->dogs.push_back({dog.at_order, dog.live_yn});
    }
  }
  for (int number = 1; number <= facility_kind_count; ++number) {
    const Facility_kind kind{number};
    if (is_training(kind)) continue;  // its gauge is its monster's
    for (const db_facility& facility : facility_type(kind).records) {
      if (Tile_recipe* tile = at(place_of(facility)))
        tile->facilities.push_back({facility.at_order, gauge_of(kind, facility)});
    }
  }
  return recipes;
}

// A tile that shows something else is drawn anew in its place, so that its band draws that tile's
// rectangle anew and keeps the rest.
void Dungeon_mc::lay_tiles(int frame) {
  std::vector<Tile_recipe> recipes = read_recipes();
  const std::size_t band_size = static_cast<std::size_t>(band_columns) * rows_;
  for (std::size_t first = 0, band = 0; first < recipes.size(); first += band_size, ++band) {
    const std::size_t end = std::min(first + band_size, recipes.size());
    if (band < bands_.size()) {
      for (std::size_t index = first; index < end; ++index)
        area_board_mc_arr_[index]->lay(std::move(recipes[index]), frame);
      continue;
    }
    bands_.push_back(&tiles_->add<Layer>(band_area(static_cast<int>(band))));
    for (std::size_t index = first; index < end; ++index)
      add_tile(*bands_[band], index, std::move(recipes[index]), frame);
  }
}

// Its tiles' ground covers it.
Rect Dungeon_mc::band_area(int band) const {
  const int x = band * band_columns + 1;
  const Point corner = corner_of(x, 1);
  const Point end = corner_of(std::min(x + band_columns, columns_ + 1), rows_ + 1);
  return {corner.x, corner.y, end.x - corner.x, end.y - corner.y};
}

void Dungeon_mc::add_tile(Layer& band, std::size_t index, Tile_recipe recipe, int frame) {
  const Place place{floor_, static_cast<int>(index) / rows_ + 1, static_cast<int>(index) % rows_ + 1};
  auto& made = band.add<Room_mc>(place, std::move(recipe), frame);
  made.move_to(corner_of(place.x, place.y));
  made.set_name(fmt::format("area_{}_{}", place.x, place.y));
  made.on_click([this, x = place.x, y = place.y] {
    if (!drag_active_yn_) area_clicked_({Dungeon::now_floor, x, y});
  });
  area_board_mc_arr_.at(index) = &made;
}

void Dungeon_mc::show_frame(std::size_t band, int frame) {
  const auto band_size = static_cast<std::ptrdiff_t>(band_columns) * rows_;
  const auto first = area_board_mc_arr_.begin() + static_cast<std::ptrdiff_t>(band) * band_size;
  const auto last = band + 1 < bands_.size() ? first + band_size : area_board_mc_arr_.end();
  bands_[band]->show_variant(frame - 1, [&] {
    for (auto room = first; room != last; ++room) (*room)->show_frame(frame);
  });
}

void Dungeon_mc::refresh_room() {
  if (++refresh_i_ < Main::fps_num) return;
  refresh_i_ = 0;
  show_picture(now_pic_ % 2 + 1);
}

void Dungeon_mc::show_picture(int frame) {
  now_pic_ = frame;
  for (std::size_t band = 0; band < bands_.size(); ++band) show_frame(band, frame);
}

void Dungeon_mc::start_drag() {
  drag_active_yn_ = true;
  const Rect limits{-width(), -height(), 2 * width() + Main::s_width, 2 * height() + Main::s_height};
  stage().start_drag(*this, limits, {}, [this, start = position()] {
    const Point moved = position() - start;
    drag_active_yn_ = std::abs(moved.x) >= smallest_drag || std::abs(moved.y) >= smallest_drag;
  });
}

void Dungeon_mc::zoom(double new_scale) {
  const Point centre = screen_area().centre();
  const Point kept = transform().undo(centre);
  set_scale(new_scale);
  move_to(centre - kept * new_scale);
}

void Dungeon_mc::look_at(Place place) {
  move_to(viewing_area().centre() - corner_of(place.x + 1, place.y + 1) * scale());
}

// By the grid that the board was drawn for, which the model's may have outgrown since.
Room_mc* Dungeon_mc::tile(Place place) {
  if (place.floor != floor_ || place.x < 1 || place.x > columns_ || place.y < 1 || place.y > rows_) {
    return nullptr;
  }
  return area_board_mc_arr_.at((place.x - 1) * rows_ + place.y - 1);
}

Adv_mc* Dungeon_mc::adventurer(int idd) {
  return find_figure(adv_mc_arr_, idd);
}

Work_devil_mc* Dungeon_mc::worker(int idd) {
  return find_figure(work_devil_mc_arr_, idd);
}

Adv_mc& Dungeon_mc::add_adventurer(const db_adventurer& adv) {
  remove_adventurer(adv.idd);
  return *(adv_mc_arr_[adv.idd] = &figures_->add<Adv_mc>(adv));
}

void Dungeon_mc::add_work_devil_mc(const db_work_devil& worker) {
  remove_worker(worker.idd);
  work_devil_mc_arr_[worker.idd] = &figures_->add<Work_devil_mc>(worker);
}

void Dungeon_mc::remove_adventurer(int idd) {
  remove_figure(adv_mc_arr_, idd);
}

void Dungeon_mc::remove_worker(int idd) {
  remove_figure(work_devil_mc_arr_, idd);
}

}  // namespace tarnwick
