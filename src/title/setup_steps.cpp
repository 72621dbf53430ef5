/*
 * Draws the three boards of the wizard and ties their buttons directly to the one settings object
 * that the steps hold by reference. A board starts with add_step_board, then lays out labels,
 * values and arrows through the helpers below. The first and third steps show a change by
 * redrawing the board; the second writes new texts and pictures into the board that stands. The
 * buttons' actions keep references to fields of the settings, which must therefore outlive the
 * panels. OK goes through setting_ok, which raises setting_yn before the step closes.
 */
#include "title/setup_steps.hpp"

#include <fmt/format.h>

#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "title/backdrop.hpp"
#include "title/goal_picker.hpp"
#include "widgets/cover.hpp"
#include "widgets/goal_line.hpp"

namespace tarnwick {
namespace {

constexpr int longest_side = 100;  // of a floor, in areas
// The bounds of the share ranges, 5, 25 and 50, are multiples of this step, so a share that starts
// on a multiple can reach both ends exactly.
constexpr int share_step = 5;      // percent

constexpr double section_left = 24;
constexpr double left_column = 40;
constexpr double right_column = 250;
constexpr double value_left = 90;  // from the left arrow
constexpr double narrow_value = 130;

void add_label(Board& board, Point position, std::string text) {
  board.add_text(std::move(text), Text::textfo20_bla, {.x = position.x, .y = position.y});
}

void add_section(Board& board, double top, const std::string& title) {
  add_label(board, {section_left, top}, "●" + title);
}

// `position` is that of the value's left arrow, had it one.
Text_field& add_value(Board& board, Point position, std::string text, double width) {
  // A value whose left arrow stands at (40, 60) has its text at (130, 65).
  return board.add_text(
      std::move(text), Text::textfo20_bla,
      {.x = position.x + value_left, .y = position.y + 5, .width = width, .overflow = Overflow::wrap});
}

// They are named "adj_minu_" and "adj_add_", and then `name`.
void add_arrows(Board& board, Point position, const std::string& name, Action less, Action more) {
  const Picture& left = Other_pic::adj_arrow_l_pic;
  board.add_button(left, position, std::move(less)).set_name("adj_minu_" + name);
  // The right arrow begins where the left picture ends, so the pair stays joined if the picture's
  // width changes.
  board.add_button(Other_pic::adj_arrow_r_pic, position + Point{left.width(), 0}, std::move(more))
      .set_name("adj_add_" + name);
}

std::string share_text(int share) {
  return fmt::format("{}%", share);
}

// Where a terrain block's arrows stand, below its name.
Point arrows_of(Point block) {
  // The soil block at (40, 56) has its arrows at (40, 84) and, through add_value, its share at
  // (130, 89).
  return block + Point{0, 28};
}

// A terrain's name and share, with room for arrows.
Text_field& add_share(Board& board, Point block, const std::string& label, int share) {
  add_label(board, block + Point{6, 0}, label);
  return add_value(board, arrows_of(block), share_text(share), narrow_value);
}

}  // namespace

Setup_step::Setup_step(New_game_settings& settings) : Panel(Shade::no_cover), settings_(settings) {
  add_backdrop(*this);
}

Board& Setup_step::add_step_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  board.add_cancel(leave());
  // The call is virtual and made at the click, so the third step's own setting_ok runs although
  // the button is wired here.
  board.add_ok([this] { setting_ok(); });
  return board;
}

void Setup_step::setting_ok() {
  Sud::play(Sud::system_sound);
  // Raised before close(), so that whatever runs on closing can already tell OK from Cancel.
  setting_yn = true;
  close();
}

void Open_setting::show_board() {
  New_game_settings& chosen = settings();
  Board& board = add_step_board();

  add_section(board, 26, Lang::text_dungeon_size);
  // A reference, not a copy: add_control's actions write through it to the settings. The text
  // below is formatted once, which is why a changed value needs a redraw to be seen.
  int& width = chosen.setting_dungeon_width;
  add_control(board, {left_column, 60}, "width", width, {New_game_settings::narrowest, longest_side});
  add_value(board, {left_column, 60}, fmt::format("{} {}", Lang::text_width, width), narrow_value);
  int& height = chosen.setting_dungeon_height;
  add_control(board, {right_column, 60}, "height", height, {New_game_settings::lowest, longest_side});
  add_value(board, {right_column, 60}, fmt::format("{} {}", Lang::text_height, height), narrow_value);

  add_section(board, 126, Lang::text_adv_force);
  add_named_choice(board, 160, "adv_force", chosen.setting_adv_force, Lang::text_adv_force_arr, 330);
  add_section(board, 226, Lang::text_adv_level);
  add_named_choice(board, 260, "adv_level", chosen.setting_adv_level, Lang::text_adv_level_arr, 230);
}

void Open_setting::add_control(Board& board, Point position, const std::string& name, int& value,
                               Range range) {
  // The outer lambda is used up within this call and may capture everything by reference. The
  // inner one lives on in the button, so it copies `step` and `range`; its `value` refers to the
  // settings' field itself.
  const auto move_by = [&](int step) {
    return [this, &value, step, range] {
      // The new value is tested before it is stored. A width of 100 would become 101, so the click
      // leaves it at 100 and makes no sound.
      if (range.holds(value + step)) {
        Sud::play(Sud::cancel_sound);
        value += step;
      }
      redraw();  // at its bound too
    };
  };
  add_arrows(board, position, name, move_by(-1), move_by(1));
}

void Open_setting::add_named_choice(Board& board, double top, const std::string& name, int& value,
                                    const Lang::Texts& names, double width) {
  // Choices count from 1, and the number stored in the settings is also the index of its name.
  // With four names the arrows move between 1 and 4.
  add_control(board, {left_column, top}, name, value, {1, names.count()});
  add_value(board, {left_column, top}, names[value], width);
}

void Open_setting_2::show_board() {
  New_game_settings& chosen = settings();
  Board& board = add_step_board();

  add_section(board, 18, Lang::text_terrain_dis);
  constexpr Point soil{left_column, 56};
  constexpr Point hard_stone{right_column, 56};
  constexpr Point water{left_column, 136};
  // The texts are made before the arrows, because the arrows' actions keep a reference to the text
  // that they rewrite.
  Text_field& soil_share = add_share(board, soil, Lang::text_terrain_block_1, chosen.setting_terrain_1);
  Text_field& hard_stone_share =
      add_share(board, hard_stone, Lang::text_terrain_block_3, chosen.setting_terrain_3);
  Text_field& water_share = add_share(board, water, Lang::text_terrain_block_4, chosen.setting_terrain_4);
  // Stone gets no arrows, as it is what the others leave over. The pointer is set at every
  // drawing, since it must name the text of the board that now stands.
  stone_share_ = &add_share(board, {right_column, 136}, Lang::text_terrain_block_2, chosen.setting_terrain_2);
  // At their most, these three leave no stone.
  add_control(board, arrows_of(soil), soil_share, "terrain_a", chosen.setting_terrain_1, {5, 50});
  add_control(board, arrows_of(hard_stone), hard_stone_share, "terrain_b", chosen.setting_terrain_3, {5, 25});
  add_control(board, arrows_of(water), water_share, "terrain_c", chosen.setting_terrain_4, {5, 25});

  add_section(board, 226, " " + Lang::text_change_newbie);
  bool& tutorials = chosen.setting_newbie_hint_yn;
  const auto look_of = [](bool on) -> const Picture& {
    return on ? Other_pic::btn_newbie_pic : Other_pic::btn_no_newbie_pic;
  };
  // The group takes the click and the picture inside it changes. `look` is held by reference, so
  // the action may run only while this board's picture exists.
  Group& switch_button = board.add_group({left_column + 8, 264});
  Bitmap& look = switch_button.add_picture(look_of(tutorials));
  switch_button.on_click(with_sound(Sud::system_sound, [&tutorials, &look, look_of] {
    tutorials = !tutorials;
    look.set_picture(look_of(tutorials));  // in place: the board stays as it was drawn
  }));
}

// Stone gives what another terrain gains, and takes what it loses. Only the two shares are written again;
// the board stays as it was drawn.
void Open_setting_2::add_control(Board& board, Point arrows, Text_field& text, const std::string& name,
                                 int& share, Range range) {
  const auto move_by = [&](int step) {
    return [this, &share, &text, step, range] {
      // This test comes before both writes, so a share and stone change together or not at all.
      // The sum of the four shares thus stays as it was.
      if (!range.holds(share + step)) return;
      // With soil at 20 and stone at 50, the right arrow makes them 25 and 45. With soil at 50 the
      // same click would give 55, which the range refuses.
      share += step;
      settings().setting_terrain_2 -= step;
      text.set_text(share_text(share));
      stone_share_->set_text(share_text(settings().setting_terrain_2));
    };
  };
  add_arrows(board, arrows, name, with_sound(Sud::cancel_sound, move_by(-share_step)),
             with_sound(Sud::ok_sound, move_by(share_step)));
}

void Open_setting_3::show_board() {
  Board& board = add_step_board();
  board.add_heading("●" + Lang::text_game_goal, Text::textfo20_bla, Align::centre);
  // Slots count from 1, here and in both goal arrays.
  for (int slot = 1; slot <= goal_slot_count; ++slot) add_goal_row(board, slot);
}

void Open_setting_3::add_goal_row(Board& board, int slot) {
  constexpr Point line_place{0, 42};
  Goal& goal = settings().setting_game_goal_arr[slot];
  int& amount = settings().setting_game_goal_num_arr[slot];

  // Rows stand 92 apart: slot 1 at 40, slot 2 at 132. The action copies the slot number, as the
  // parameter is gone by the time of the click.
  Group& setup = board.add_button(Other_pic::btn_setup_pic, {45, 40.0 + 92 * (slot - 1)},
                                  [this, slot] { open_instead<Open_setting_3_goal>(settings(), slot); });
  setup.set_name(fmt::format("setup_{}", slot));
  const Group& line = add_goal_line(setup, line_place, goal, amount);
  setup.add_rect(setup.own_bounds(), black, 0);  // so that the room beside the button takes clicks too

  Group& clear =
      board.add_button(Other_pic::btn_clear_pic, {}, with_sound(Sud::cancel_sound, [this, &goal, &amount] {
                         // Goal and amount are cleared together, so that an empty slot keeps no
                         // amount from its former goal.
                         goal = Goal::none;
                         amount = 0;
                         redraw();
                       }));
  clear.set_name(fmt::format("clear_{}", slot));
  // Placed last, since its place depends on the finished row: 35 beyond the setup button's right
  // edge, level with the goal line. The line's bounds are relative to the button, hence the added
  // setup.y().
  clear.centre_on({setup.bounds().right() + 35, setup.y() + line.bounds().centre().y});
}

void Open_setting_3::setting_ok() {
  // A result of 0 means that no slot holds a goal. OK then does nothing and the step stays open,
  // as a game needs at least one goal.
  if (settings().setting_game_goal_arr.find([](Goal goal) { return goal != Goal::none; }) == 0) return;
  Sud::play(Sud::system_sound);
  setting_yn = true;
  // The step closes when the cover does, so what waits for this step's closing runs after the
  // fade.
  open<Cover>().on_close([this] { close(); });
}

}  // namespace tarnwick
