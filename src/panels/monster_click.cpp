/*
 * Lists the player's monsters by page and opens a clicked one on its card, handing on the target.
 * show_board builds the food line, the rows and the buttons afresh; the tutorials and perhaps the
 * rating prompt come last, over the finished board. Between drawings blink() works on the group
 * pointers that add_rows gathered, and the card's change_yn tells the roster whether to close
 * after it.
 */
#include "panels/monster_click.hpp"

#include <fmt/format.h>

#include <array>

#include "panels/creature_rows.hpp"
#include "panels/monster_choice_click.hpp"
#include "panels/monster_synthesis_click.hpp"
#include "panels/room_parts.hpp"
#include "panels/ruled_list.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "widgets/parts.hpp"
#include "world/dungeon.hpp"
#include "world/roster.hpp"

namespace tarnwick {
namespace {

constexpr double list_top = 40;  // under the food line
// Multiplied before it is halved, so that less is lost to rounding: at 25 ticks a second this
// gives 37, where 3 / 2 alone would round to 1 and give 25.
constexpr int blink_ticks = Main::fps_num * 3 / 2;

// The reputation at which a phone asks for a rating, for the first time and the two times after.
constexpr std::array rate_prompt_reputations{50, 100, 200};

// Fills a row of the list with monster `index`. Returns its badge and its food picture, which share a cell.
std::pair<Group*, Group*> fill_row(const Ruled_list& list, Group& row, int index) {
  const db_monster& monster = Monster::monster_arr[index];
  Group& badge = add_creature_cells(list, row, index);
  Group& food = row.add_group();
  food.add_picture(Other_pic::food_pic).centre_on(list.cell(creature_badge_column).centre());
  // Only rows of hungry monsters reach the lists that blink() goes through; in the others this
  // stays hidden.
  food.set_visible(false);
  row.add_text(monster.placed() ? place_name(place_of(monster)) : "-", creature_format(monster),
               list.text_box(creature_area_column));
  return {&badge, &food};
}

}  // namespace

void Monster_click::show_board() {
  Board& board = add_board(Other_pic::big_board_2_pic);
  add_food_line(board);
  add_rows(board);
  add_buttons(board);
  raise_tutorials(board);
  raise_rate_prompt();
}

// "120(-3)": the stock, and how it moves each day.
void Monster_click::add_food_line(Board& board) {
  constexpr double right_margin = 12;
  const std::string food =
      fmt::format("{}({})", short_number(Main::get_r_value(Resource::food)), daily_food_balance());
  const Rect face = board.face();
  const double right = face.width - right_margin;
  const Text_field& line = board.add_text(
      food, Text::textfo20_whi,
      {.x = right / 2, .y = 4, .width = right / 2, .height = 32, .align = Align::right, .middle = true});
  // The text is right-aligned, so where it begins is known only from its laid-out width: with
  // `right` at 488 and 70 of text it begins at 418, and the picture ends 4 before that.
  const double text_left = right - line.layout().width();
  board.add_picture(Other_pic::food_pic, {text_left - Other_pic::food_pic.width() - 4, 4});
}

void Monster_click::add_rows(Board& board) {
  auto& list = board.add<Ruled_list>(list_top, creature_columns("AREA", 284), rows_per_page);
  // The pointers belong to the rows of the last drawing. They are dropped before new rows are
  // gathered, or blink() would reach for groups that are no longer on the board.
  badges_.clear();
  food_.clear();
  pager_.for_each(Monster::monster_arr.count(), [&](int index, int on_page) {
    Group& row = list.add_row(on_page, fmt::format("creature_{:03}", index),
                              [this, index] { creature_detail_active(index); });
    const auto [badge, food] = fill_row(list, row, index);
    if (!Monster::monster_arr[index].hungry_yn) return;
    badges_.push_back(badge);
    food_.push_back(food);
  });
  page().every_tick([this] { blink(); });
}

void Monster_click::add_buttons(Board& board) {
  board.add_cancel(leave());
  pager_.add_arrows(board, board.strip_place(250), board.strip_place(330), Monster::monster_arr.count(),
                    Sud::system_sound, [this] { redraw(); });
  if (std::holds_alternative<Title_slot>(target_)) return;
  board.add_button(Other_pic::btn_creature_synthesis_pic, board.strip_place(470),
                   with_sound(Sud::ok_sound, [this] { open_instead<Monster_synthesis_click>(); }));
  board.add_button(Other_pic::btn_creature_create_pic, board.ok_place(),
                   with_sound(Sud::ok_sound, [this] { open_instead<Monster_choice_click>(); }));
}

void Monster_click::blink() {
  if (++refresh_i_ < blink_ticks) return;
  refresh_i_ = 0;
  // food_due_ is applied before it is flipped, so in each shared cell one group is shown as the
  // other is hidden.
  for (Group* badge : badges_) badge->set_visible(!food_due_);
  for (Group* food : food_) food->set_visible(food_due_);
  food_due_ = !food_due_;
}

void Monster_click::raise_tutorials(const Board& board) {
  if (std::holds_alternative<Title_slot>(target_)) return;
  if (std::holds_alternative<Room_slot>(target_) && !Monster::monster_arr.empty()) {
    boxes().Msg_many.stage_start(Tutorial::roster_opened_to_place, board.position());
  }
  boxes().Msg_many.stage_start(Tutorial::roster_opened, board.position());
}

// At most one step at each drawing, and never again once the player has answered.
void Monster_click::raise_rate_prompt() {
  // An empty rate_prompt ends it here, since calling an empty std::function throws.
  if (Main::on_desktop() || Main::rank_yn || !rate_prompt) return;
  // A reference into the array, so that ++stage is kept. With stage 0, a reputation of 120 and no
  // answer yet, one drawing asks and moves to 1, the next passes 100 and moves to 2, and the one
  // after stops at 200.
  int& stage = Main::sp_event_arr[Special_event::rate_prompt_stage];
  if (stage >= static_cast<int>(rate_prompt_reputations.size())) return;
  if (Dungeon::dungeon_reputation < rate_prompt_reputations.at(static_cast<std::size_t>(stage))) return;
  ++stage;
  Sud::play(Sud::ok_sound);
  rate_prompt(*this);  // over the board, which stays
}

void Monster_click::creature_detail_active(int index) {
  Sud::play(Sud::ok_sound);
  auto& card = open_instead<Monster_detail_click>(index, target_);
  card.on_close([this, &card] {
    if (card.change_yn) close();
  });
}

}  // namespace tarnwick
