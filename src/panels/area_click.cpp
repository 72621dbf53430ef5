#include "panels/area_click.hpp"

#include "catalogue/room_contents.hpp"
#include "panels/doggy_click.hpp"
#include "panels/equip_click.hpp"
#include "panels/monster_click.hpp"
#include "panels/room_parts.hpp"
#include "shell/pictures.hpp"
#include "widgets/boxes.hpp"
#include "world/dungeon.hpp"
#include "world/items.hpp"
#include "world/room_settings.hpp"
#include "world/roster.hpp"

namespace tarnwick {
namespace {

// The rooms whose monsters can hold adventurers in, and so have ways out to set.
bool has_passages(const Room_contents& contents) {
  return contents.monster_slots > 0 && !is_training(contents.facility);
}

bool has_level(Facility_kind kind) {
  return kind == Facility_kind::trap || kind == Facility_kind::flame_trap;
}

}  // namespace

Area_click::Area_click(Place place) : Panel(Shade::light), place_(place) {}

void Area_click::stage_start() {
  Panel::stage_start();
  Message_many& tutorials = boxes().Msg_many;
  switch (drawn_kind_) {
    case Room_kind::throne:
      tutorials.stage_start(Tutorial::throne_opened, corner_);
      tutorials.stage_start(Tutorial::throne_opened_again, corner_);
      break;
    case Room_kind::trap: tutorials.stage_start(Tutorial::trap_opened, corner_); break;
    case Room_kind::kennel: tutorials.stage_start(Tutorial::kennel_opened, corner_); break;
    default: break;
  }
}

// The room's rows fill the first two slots in turn: its monsters, then its traps, lures or workshop, then
// its dogs. No room has more than two of them.
void Area_click::show_board() {
  drawn_kind_ = Dungeon::cell(place_).area_sort;
  trap_texts_ = {};
  const Room_contents contents = contents_of(drawn_kind_);
  Board& board = add_board(Other_pic::big_board_pic);
  corner_ = board.position();
  add_heading(board);

  int slot = 0;
  for (int seat = 1; seat <= contents.monster_slots; ++seat) add_monster_row(board, ++slot);
  for (int order = 1; order <= contents.facility_count; ++order) {
    ++slot;
    if (has_level(contents.facility)) {
      add_trap_row(board, slot, contents.facility);
    } else {
      add_cost_row(board, slot, contents.facility);
    }
  }
  if (contents.dogs != Dog_kind::none) add_dog_row(board, ++slot);
  if (Dungeon::room_at(place_).setup_yn) add_item_row(board);
  if (has_passages(contents)) add_passage_row(board);

  board.add_cancel(leave());
}

Action Area_click::guarded(Action action) {
  return [this, action = std::move(action)] {
    if (Dungeon::cell(place_).area_sort == drawn_kind_) return action();
    redraw();
  };
}

// Whether or not a monster was put in, the player goes back to the map.
void Area_click::setup_creature(int slot) {
  open_instead<Monster_click>(Room_slot{place_, slot}).on_close([this] { close(); });
}

void Area_click::clear_creature(int slot) {
  Sud::play(Sud::cancel_sound);
  if (db_monster* monster = monster_at(place_, slot)) send_to_reserve(*monster);
  redraw();
}

void Area_click::step_trap(int slot, Facility_kind kind, int step) {
  if (!step_trap_lv(place_, slot, step)) return;
  Sud::play(step_sound(step));
  rewrite_trap_row(slot, kind);
}

void Area_click::setup_block_dir(Direction side) {
  Sud::play(Sud::ok_sound);
  toggle_passage(place_, side);
  redraw();
}

// The kennel panel changes the dogs at once; this panel is drawn again when it closes.
void Area_click::setup_doggy() {
  open_instead<Doggy_click>(place_);
}

// Whether or not an item was placed, the player goes back to the map.
void Area_click::setup_eq() {
  open_instead<Equip_click>(place_).on_close([this] { close(); });
}

void Area_click::clear_equip() {
  Sud::play(Sud::cancel_sound);
  if (take_item_off(place_) != 0) redraw();
}

}  // namespace tarnwick
