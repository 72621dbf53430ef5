#include <fmt/format.h>

#include <algorithm>

#include "catalogue/equipment.hpp"
#include "catalogue/room_contents.hpp"
#include "panels/area_click.hpp"
#include "panels/doggy_click.hpp"
#include "panels/room_parts.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/slots.hpp"
#include "shell/text.hpp"
#include "widgets/parts.hpp"
#include "world/facilities.hpp"
#include "world/roster.hpp"

// The rows of the area panel. Each is drawn from the game as it is, and changes nothing.
namespace tarnwick {
namespace {

constexpr double first_row_top = 65;  // under the heading
constexpr int item_slot = 3;
constexpr int passage_slot = 4;

// In a row. Its clear button lies on the board, over the row's right end, so that a click on the button
// never counts as one on the row.
constexpr Point clear_button_place{400, 5};
constexpr double portrait_scale = 0.7;
constexpr double arrow_scale = 0.6;
constexpr Text_box count_box{.x = 110, .y = 15, .width = 115, .height = 30};

constexpr Slots<const Picture*, 4> passage_pictures{
    {&Other_pic::btn_pass_dir_up_pic, &Other_pic::btn_pass_dir_left_pic, &Other_pic::btn_pass_dir_down_pic,
     &Other_pic::btn_pass_dir_right_pic}};

constexpr Cost_look row_cost_look{
    .scale = 0.7, .spacing = {100, 30}, .gap = 2, .prefix = ":", .format = Text::textfo20_bla};

// Every amount, zeros too, before the area's and the floor's cuts: what the room costs at its base.
Cost_texts add_costs(Group& row, const Cost& cost) {
  return add_cost_block(row, {230, 2}, cost, row_cost_look);
}

std::string level_text(int lv) {
  return " Lv: " + std::to_string(lv);
}

Group& add_row(Board& board, int slot) {
  return add_row_plate(board, {5, first_row_top}, slot);
}

Point clear_place(const Group& row) {
  return row.position() + clear_button_place;
}

}  // namespace

void Area_click::add_heading(Board& board) const {
  constexpr double inset = 10;
  const double width = board.face().width - 2 * inset;
  board.add_text(Dungeon::room_at(place_).namee, Text::textfo18_bla,
                 {.x = inset, .y = 5, .width = width, .height = 30, .overflow = Overflow::shrink});

  const Rect mark = board.add_picture(Other_pic::area_mark_pic, {inset, 30}).bounds();
  const std::string terrain = Lang::text_terrain_name_arr[Dungeon::cell(place_).area_floor_sort];
  board.add_text(place_name(place_) + "    " + terrain, Text::textfo18_bla,
                 {.x = mark.right() + 10,
                  .y = mark.y,
                  .width = board.face().right() - inset - mark.right() - 10,
                  .height = 25,
                  .overflow = Overflow::shrink,
                  .middle = true});
}

// A click on the row chooses a monster for the slot, whether or not one is there.
void Area_click::add_monster_row(Board& board, int slot) {
  const std::string name = "order_" + std::to_string(slot);
  Group& row = add_row(board, slot);
  row.set_name(name);
  row.on_click(guarded([this, slot] { setup_creature(slot); }));
  row.add_picture(Other_pic::creature_block_pic, {10, 0}, portrait_scale);
  board
      .add_button(Other_pic::btn_clear_pic, clear_place(row), guarded([this, slot] { clear_creature(slot); }))
      .set_name(name);

  const db_monster* monster = monster_at(place_, slot);
  if (monster == nullptr) return;
  row.add_picture(Monster_pic::monster_pic_arr[monster->pic], {10, 0}, portrait_scale);
  const Rect star = add_star(row, {75, 0}, monster->star).bounds();
  const double right = clear_button_place.x - 5;
  // A typed name that is too long is cut off at the clear button.
  row.add_text(monster->namee, Text::textfo20_bla,
               {.x = star.right() + 5,
                .y = star.y,
                .width = right - star.right() - 5,
                .height = star.height,
                .middle = true});
  row.add_text(
      "Lv:" + std::to_string(monster->lv), Text::textfo20_bla,
      {.x = star.x, .y = 30, .width = 80, .height = 30, .overflow = Overflow::shrink, .middle = true});
  row.add_text(
      fmt::format("HP:{}/{}", monster->hp, Monster::full_hp(*monster)), Text::textfo20_bla,
      {.x = 160, .y = 30, .width = right - 160, .height = 30, .overflow = Overflow::shrink, .middle = true});
}

// For a trap row the slot is also the trap's place in its room.
void Area_click::add_trap_row(Board& board, int slot, Facility_kind kind) {
  Group& row = add_row(board, slot);
  row.add_picture(kind == Facility_kind::trap ? Other_pic::trap_pic : Other_pic::flame_trap_pic, {80, 18});
  const auto traps = facilities_at(place_);
  const auto trap = std::ranges::find(traps, slot, &db_facility::at_order);
  if (trap == traps.end()) return;

  Trap_texts& texts = trap_texts_[slot];
  texts.lv = &row.add_text(level_text(trap->lv), Text::textfo24_bla, count_box);
  texts.costs = add_costs(row, facility_type(kind).cost.times(trap->lv));
  // Both arrows carry the slot alone: each knows which way it goes.
  const std::string name = fmt::format("trap_{}_d", slot);
  const auto add_arrow = [&](const Picture& picture, double x, int step) {
    const double top = (row.height() - picture.height() * arrow_scale) / 2;
    row.add_button(picture, {x, top}, guarded([this, slot, kind, step] { step_trap(slot, kind, step); }),
                   arrow_scale)
        .set_name(name);
  };
  add_arrow(Other_pic::arrow_left_pic, 10, -1);
  add_arrow(Other_pic::arrow_right_pic, 420, +1);
}

// The dogs that are let out, and what bringing all of them back would cost. A click opens the kennel.
void Area_click::add_dog_row(Board& board, int slot) {
  const Dog_kind kind = contents_of(drawn_kind_).dogs;
  Group& row = add_row(board, slot);
  row.on_click(guarded([this] { setup_doggy(); }));
  row.add_picture(dog_picture(kind), {80, 18});
  const int out = static_cast<int>(std::ranges::count(dogs_at(place_), true, &db_doggy::open_yn));
  row.add_text(" x " + std::to_string(out), Text::textfo24_bla, count_box);
  add_costs(row, dog_type(kind).cost.times(out));
}

// What one cycle of a lure, a workshop or a farm costs.
void Area_click::add_cost_row(Board& board, int slot, Facility_kind kind) const {
  add_costs(add_row(board, slot), facility_type(kind).cost);
}

// A click anywhere on the row but the clear button chooses an item for the area.
void Area_click::add_item_row(Board& board) {
  Group& row = add_row(board, item_slot);
  row.on_click(guarded([this] { setup_eq(); }));
  const int eq = Dungeon::cell(place_).eq;
  add_item_frame(row, {100, 4}, eq);
  board.add_button(Other_pic::btn_clear_pic, clear_place(row), guarded([this] { clear_equip(); }));
  if (eq == 0) return;
  row.add_text(
      Equipment::eq_arr[eq].namee, Text::textfo24_bla,
      {.x = 160, .y = 15, .width = clear_button_place.x - 165, .height = 30, .overflow = Overflow::shrink});
}

// Only the row's four texts change; the rest of the board stays as it was drawn.
void Area_click::rewrite_trap_row(int slot, Facility_kind kind) {
  const auto traps = facilities_at(place_);
  const auto trap = std::ranges::find(traps, slot, &db_facility::at_order);
  const Trap_texts& texts = trap_texts_[slot];
  if (trap == traps.end() || texts.lv == nullptr) return redraw();
  texts.lv->set_text(level_text(trap->lv));
  rewrite_costs(texts.costs, facility_type(kind).cost.times(trap->lv), row_cost_look);
}

// A barred side wears the forbidding mark.
void Area_click::add_passage_row(Board& board) {
  Group& row = add_row(board, passage_slot);
  Text_field& label = row.add_text(Lang::text_set_pass_dir, Text::textfo20_bla,
                                   {.x = 10, .y = 10, .width = 180, .overflow = Overflow::wrap});
  if (label.height() > 40) label.move_to({10, 5});

  const Slots<bool, 4>& open = Dungeon::cell(place_).open_dir_yn_arr;
  for (const Direction side : sides) {
    const int number = number_of(side);
    Group& button = row.add_button(*passage_pictures[side], {200.0 + (number - 1) * 60, 4},
                                   guarded([this, side] { setup_block_dir(side); }));
    button.set_name("dir_" + std::to_string(number));
    if (!open[side]) button.add_picture(Other_pic::pass_forbid_pic);
  }
}

}  // namespace tarnwick
