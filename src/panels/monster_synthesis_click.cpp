#include "panels/monster_synthesis_click.hpp"

#include <fmt/format.h>

#include "panels/room_parts.hpp"
#include "panels/ruled_list.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/parts.hpp"
#include "world/roster.hpp"
#include "world/titles.hpp"

namespace tarnwick {
namespace {

constexpr int number_column = 0;
constexpr int badge_column = 1;
constexpr int star_column = 2;
constexpr int monster_column = 3;
constexpr int lv_column = 4;
constexpr int hp_column = 5;
constexpr int area_column = 6;
constexpr int stat_column = 7;

constexpr double portrait_scale = 0.4;

void fill_row(const Ruled_list& list, Group& row, const db_monster& monster, int index) {
  const Text_format format = monster.alive() ? Text::textfo20_ori : Text::textfo20_glay;
  row.add_text(std::to_string(index), Text::textfo24_ori, list.text_box(number_column));
  if (monster.boss != 0) {
    const Picture& badge =
        monster.boss == last_boss_title ? Other_pic::last_boss_pic : Other_pic::general_pic;
    row.add_picture(badge).centre_on(list.cell(badge_column).centre());
  }
  add_star(row, {}, monster.star).centre_on(list.cell(star_column).centre());

  const Rect cell = list.cell(monster_column);
  const Picture& portrait = Monster_pic::monster_pic_arr[monster.pic];
  const double portrait_width = portrait.width() * portrait_scale;
  row.add_picture(portrait, {}, portrait_scale).centre_on({cell.x + 6 + portrait_width / 2, cell.centre().y});
  row.add_text(monster.namee, format, list.text_box(monster_column, portrait_width + 6, Overflow::cut));

  row.add_text(std::to_string(monster.lv), format, list.text_box(lv_column));
  row.add_text(fmt::format("{}/{}", monster.hp, Monster::full_hp(monster)), format, list.text_box(hp_column));
  // Unplaced monsters too: B0-0-0.
  row.add_text(place_name(place_of(monster)), format, list.text_box(area_column));
}

}  // namespace

void Monster_synthesis_click::show_board() {
  Board& board = add_board(Other_pic::big_board_2_pic);
  add_rows(board);
  board.add_cancel([this] { leave_active(); });
  pager_.add_arrows(board, board.strip_place(250), board.strip_place(330), Monster::monster_arr.count(),
                    Sud::system_sound, [this] { redraw(); });

  int& explained = Main::sp_event_arr[Special_event::synthesis_explained];
  if (Main::newbie_hint_yn && explained == 0) {
    explained = 1;
    boxes().Msg.show_message(Hint::about_synthesis);
  }
}

void Monster_synthesis_click::add_rows(Group& board) {
  const std::vector<Ruled_list::Column> columns{
      {"No", 50}, {"", 42},    {"Star", 56}, {"Monster", 244, Align::left},
      {"Lv", 46}, {"HP", 112}, {"Area", 84}, {"Stat", 50}};
  auto& list = board.add<Ruled_list>(0, columns, rows_per_page);
  pager_.for_each(Monster::monster_arr.count(), [&](int index, int on_page) {
    const db_monster& monster = Monster::monster_arr[index];
    Group& row = list.add_row(on_page, fmt::format("creature_{:03}", index),
                              [this, index] { synthesis_check(index); });
    fill_row(list, row, monster, index);
    if (index == choosed_no_1_ || index == choosed_no_2_) {
      row.add_picture(Other_pic::mark_pic).centre_on(list.cell(stat_column).centre());
    }
    if (!can_be_chosen(monster)) row.add_picture(Other_pic::cover_700_35_bla_pic);
  });
}

// Any monster that may be joined, at first; then only the first one's partners.
bool Monster_synthesis_click::can_be_chosen(const db_monster& monster) const {
  if (choosed_no_1_ == 0) return can_synthesise(monster);
  return can_synthesise(monster, Monster::monster_arr[choosed_no_1_]);
}

void Monster_synthesis_click::synthesis_check(int index) {
  if (!can_be_chosen(Monster::monster_arr[index])) return;
  if (choosed_no_1_ == 0) {
    choosed_no_1_ = index;
    redraw();
    return;
  }
  choosed_no_2_ = index;
  redraw();
  synthesis_confirm();
}

void Monster_synthesis_click::synthesis_confirm() {
  auto& box = open<Confirm_click>(Lang::text_ok_not, Sud::manyhappen_sound);
  box.on_close([this, &box] {
    if (box.confirmed) synthesise(choosed_no_1_, choosed_no_2_);
    choosed_no_1_ = choosed_no_2_ = 0;
    redraw();
  });
}

void Monster_synthesis_click::leave_active() {
  Sud::play(Sud::cancel_sound);
  if (choosed_no_1_ == 0) {
    close();
    return;
  }
  choosed_no_1_ = 0;
  redraw();
}

}  // namespace tarnwick
