/*
 * Lays out the columns of a monster row and fills its cells, leaving the place column and whatever
 * follows it to the caller. A list has to be built from creature_columns before add_creature_cells
 * can work on it, because cells are looked up by fixed column numbers. The monster is read from
 * Monster::monster_arr at each call, and nothing is kept in between.
 */
#include "panels/creature_rows.hpp"

#include <fmt/format.h>

#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/parts.hpp"
#include "world/titles.hpp"

namespace tarnwick {
namespace {

// These numbers, with the two in the header, follow the order of the entries in creature_columns;
// moving an entry there means renumbering here. Columns passed as `more` start at 7.
constexpr int number_column = 0;
constexpr int star_column = 2;
constexpr int monster_column = 3;
constexpr int lv_column = 4;
constexpr int hp_column = 5;

constexpr double portrait_scale = 0.4;

const Picture* badge_of(const db_monster& monster) {
  if (monster.boss == 0) return nullptr;
  return monster.boss == last_boss_title ? &Other_pic::last_boss_pic : &Other_pic::general_pic;
}

}  // namespace

std::vector<Ruled_list::Column> creature_columns(std::string area_header, double name_width,
                                                 std::vector<Ruled_list::Column> more) {
  std::vector<Ruled_list::Column> columns{{"No", 50},
                                          {"", 42},
                                          {"Star", 56},
                                          {"Monster", name_width, Align::left},
                                          {"Lv", 50},
                                          {"HP", 118},
                                          {std::move(area_header), 84}};
  columns.insert(columns.end(), more.begin(), more.end());
  return columns;
}

Text_format creature_format(const db_monster& monster) {
  return monster.alive() ? Text::textfo20_ori : Text::textfo20_glay;
}

Group& add_creature_cells(const Ruled_list& list, Group& row, int index) {
  const db_monster& monster = Monster::monster_arr[index];
  const Text_format format = creature_format(monster);

  row.add_text(std::to_string(index), Text::textfo24_ori, list.text_box(number_column));
  Group& badge = row.add_group();
  if (const Picture* picture = badge_of(monster)) {
    badge.add_picture(*picture).centre_on(list.cell(creature_badge_column).centre());
  }
  add_star(row, {}, monster.star).centre_on(list.cell(star_column).centre());

  const Rect cell = list.cell(monster_column);
  const Picture& portrait = Monster_pic::monster_pic_arr[monster.pic];
  const double portrait_width = portrait.width() * portrait_scale;
  // The left edge lands 6 inside the cell: a portrait 100 wide is drawn 40 wide, with its centre
  // at cell.x + 26. The name is inset by the same two amounts, 46, so it starts where the portrait
  // ends.
  row.add_picture(portrait, {}, portrait_scale).centre_on({cell.x + 6 + portrait_width / 2, cell.centre().y});
  row.add_text(monster.namee, format, list.text_box(monster_column, portrait_width + 6, Overflow::cut));

  row.add_text(std::to_string(monster.lv), format, list.text_box(lv_column));
  row.add_text(fmt::format("{}/{}", monster.hp, Monster::full_hp(monster)), format, list.text_box(hp_column));
  return badge;
}

}  // namespace tarnwick
