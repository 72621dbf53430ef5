#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "view/figures.hpp"
#include "view/room_mc.hpp"

namespace tarnwick {

class Layer;

// The map of the shown floor, which the player drags and zooms. It holds nothing of the game: it is drawn
// from the model, and drawn anew whenever more has changed than its tiles and figures can follow.
class Dungeon_mc : public Group {
 public:
  explicit Dungeon_mc(std::function<void(Place)> area_clicked);

  void show_board();
  // Holds each tile against the game, and draws anew those that show something else, in the picture that
  // the board shows now.
  void refresh_tiles();

  // The rooms' picture that the whole board shows, 1 or 2, until the next swap.
  int picture() const { return std::max(now_pic_, 1); }
  void show_picture(int frame);

  // Keeps the point of the map that is in the middle of the screen where it is.
  void zoom(double new_scale);
  // Brings an area's lower right corner to the middle of the map's part of the screen.
  void look_at(Place place);

  // Each is null if there is none on the board as it was last drawn.
  Room_mc* tile(Place place);
  Adv_mc* adventurer(int idd);
  Work_devil_mc* worker(int idd);

  Adv_mc& add_adventurer(const db_adventurer& adv);
  void add_work_devil_mc(const db_work_devil& worker);
  void remove_adventurer(int idd);
  void remove_worker(int idd);

  // Moves a figure under all the others.
  void lower(const Adv_mc& figure) { figures_->send_to_back(figure); }

 private:
  std::vector<Tile_recipe> read_recipes() const;
  void lay_tiles(int frame);
  Rect band_area(int band) const;
  void add_tile(Layer& band, std::size_t index, Tile_recipe recipe, int frame);
  void show_frame(std::size_t band, int frame);
  void refresh_room();
  void start_drag();

  std::function<void(Place)> area_clicked_;
  bool drag_active_yn_ = false;  // the last press moved the map, so its release is no click

  int floor_ = 0;
  int columns_ = 0;  // of the tiles drawn
  int rows_ = 0;
  Group* tiles_ = nullptr;
  std::vector<Room_mc*> area_board_mc_arr_;  // column by column
  std::vector<Layer*> bands_;                // of columns, which hold the tiles
  Group* figures_ = nullptr;
  std::unordered_map<int, Adv_mc*> adv_mc_arr_;  // these two by `idd`
  std::unordered_map<int, Work_devil_mc*> work_devil_mc_arr_;
  int refresh_i_ = 0;  // ticks since the rooms' pictures were last swapped
  int now_pic_ = 0;    // the picture that they show, 1 or 2, or 0 for the first before the first swap
};

}  // namespace tarnwick
