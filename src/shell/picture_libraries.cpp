/*
 * Lists the picture files to load and says where each set goes. A library pairs its file names
 * with a function that takes the loaded pictures in the same order, so a file's place in the list
 * decides its index in the table. Simple sets go through into, which fills a list counted from 1;
 * sheets are cut into frames first, and a few sets fill arrays counted from 0.
 */
#include "shell/picture_libraries.hpp"

#include <fmt/core.h>

#include "shell/catalogue_sizes.hpp"
#include "shell/pictures.hpp"
#include "shell/room_kind.hpp"

namespace tarnwick {
namespace {

using Files = std::vector<std::string>;
using Pictures = std::vector<Picture>;

constexpr Size room_frame{100, 70};
constexpr Size adventurer_frame{32, 48};
constexpr Size worker_frame{80, 80};

// Both ends are included: a stem of "room" with last 74 and first 0 gives 75 names, room_0.png to
// room_74.png.
Files numbered(std::string_view stem, int last, int first = 1) {
  Files files;
  for (int n = first; n <= last; ++n) files.push_back(fmt::format("{}_{}.png", stem, n));
  return files;
}

Files named(std::string_view stem, std::initializer_list<std::string_view> names) {
  Files files;
  for (const std::string_view name : names) files.push_back(fmt::format("{}_{}.png", stem, name));
  return files;
}

// `name` is that of the files, for the table's bounds error.
auto into(List<Picture>& table, const char* name) {
  // The table is held by reference and filled later, so it must outlive the library, as the static
  // lists of pictures.hpp do. A fresh list replaces the old one, so publishing again does not
  // double the entries.
  return [&table, name](const Pictures& pictures) {
    table = List<Picture>{}.named(name);
    for (const Picture& picture : pictures) table.push(picture);
  };
}

// The frames of one row of a sheet, from the left. Rows are counted from 0.
List<Picture> cut_row(const Picture& sheet, Size frame, int count, int row = 0) {
  List<Picture> frames;
  for (int column = 0; column < count; ++column) {
    // Column 2 of row 3 in a sheet of 32 by 48 frames is cut at x 64, y 144.
    frames.push(sheet.cut(column * frame.width, row * frame.height, frame));
  }
  return frames;
}

void publish_rooms(const Pictures& sheets) {
  Room_pic::room_pic_arr = List<List<Picture>>{}.named("room_n.png");
  // There is no room kind 0.
  for (std::size_t kind = 1; kind < sheets.size(); ++kind) {
    // Sheet 1 has to be pushed first, to land at index 1; pushing sheet 0 as well would shift
    // every kind by one.
    Room_pic::room_pic_arr.push(cut_row(sheets[kind], room_frame, 2));
  }
}

void publish_adventurers(const Pictures& sheets) {
  // Gives the sheet's row for each side in turn: side 1, up, comes from row 3, and side 3, down,
  // from row 0.
  constexpr std::array rows_up_left_down_right{3, 1, 0, 2};
  for (std::size_t profession = 0; profession < sheets.size(); ++profession) {
    auto& sides = Adventurer_pic::adventurer_pic_arr.at(profession);
    sides.clear();
    for (const int row : rows_up_left_down_right) {
      sides.push(cut_row(sheets[profession], adventurer_frame, Adventurer_pic::step_count, row));
    }
  }
}

void publish_carrier_effects(const Pictures& pictures) {
  // Copies without a bounds check, so the files may not outnumber the array's 9 entries.
  std::ranges::copy(pictures, Adv_Effect_pic::adv_effect_pic_arr.begin());
}

void publish_worker(const Pictures& sheets) {
  const List<Picture> sides = cut_row(sheets.front(), worker_frame, 4);
  // The frames count from 1 and the array from 0, so frame 3 serves both entry 0 and entry 3.
  Work_devil_pic::work_devil_pic_arr = {sides[3], sides[1], sides[2], sides[3], sides[4]};
}

Files interface_files() {
  return {
#define PICTURE(field, file) file,
#include "shell/interface_pictures.inc"
#undef PICTURE
  };
}

void publish_interface(const Pictures& pictures) {
  // Walks the same list as interface_files, so each picture meets the field that stands beside its
  // file name.
  auto next = pictures.begin();
#define PICTURE(field, file) Other_pic::field = *next++;
#include "shell/interface_pictures.inc"
#undef PICTURE
}

}  // namespace

std::vector<Picture_library> picture_libraries() {
  // Order within a set carries meaning: "force" is second among the goals and so gets index 2, the
  // value of Goal::force.
  return {
      {named("terrain", {"soil", "stone", "hard_stone", "water"}),
       into(Terrain_pic::terrain_pic_arr, "terrain_*.png")},
      {numbered("room", room_kind_count, 0), publish_rooms},
      {numbered("research_room", room_research_count),
       into(Research_room_pic::research_room_pic_arr, "research_room_n.png")},
      {numbered("research_upgrade", upgrade_count),
       into(Research_upgrade_pic::research_upgrade_pic_arr, "research_upgrade_n.png")},
      {named("goal", {"reputation", "force", "adv_kill", "adv_escape", "trapping", "doggy_dead",
                      "monster_create", "bone_collect", "soul_collect", "resentment_collect", "rp_collect",
                      "food_collect", "room_build"}),
       into(Goal_pic::goal_pic_arr, "goal_*.png")},
      {named("pro",
             {"none", "adventurer", "warrior", "magician", "knight", "thief", "priest", "berserker",
              "great_magician", "paladin", "assassin", "bishop", "brave", "dwarf_miner", "dwarf_warrior"}),
       publish_adventurers},
      {numbered("eq", item_count), into(Equipment_pic::eq_pic_arr, "eq_n.png")},
      {numbered("monster", monster_kind_count), into(Monster_pic::monster_pic_arr, "monster_n.png")},
      {numbered("monster_talent", talent_count),
       into(Monster_talent_pic::monster_talent_pic_arr, "monster_talent_n.png")},
      {named("effect",
             {"atk", "def", "hp", "exp", "plus_damage", "minu_damage", "dead", "vampire", "recover",
              "t_plus_damage", "t_restore", "t_resource", "d_plus_damage", "d_restore", "d_resource"}),
       into(Effect_pic::effect_pic_arr, "effect_*.png")},
      {named("adv_effect",
             {"none", "atk", "def", "hp", "plus_damage", "minu_damage", "dead", "vampire", "t_minu_damage"}),
       publish_carrier_effects},
      {{"work_devil.png"}, publish_worker},
      {interface_files(), publish_interface, "Other "},
  };
}

// Picture::read hands its picture back directly, where the libraries' Picture::load takes a
// callback, so the fields are set on return.
void read_title_pictures() {
  Title_pic::worldmap = Picture::read("pic/worldmap.jpg");
  Title_pic::title_1_en = Picture::read("pic/title_1_en.png");
  Title_pic::title_1_zh_tw = Picture::read("pic/title_1_zh_tw.png");
  Title_pic::btn_none = Picture::read("pic/btn_none.png");
  Title_pic::btn_setup_lang = Picture::read("pic/btn_setup_lang.png");
}

}  // namespace tarnwick
