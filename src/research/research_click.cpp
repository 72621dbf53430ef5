/*
 * Builds the panel where the player picks a research and buys it. The board holds the tabs, one
 * page of cells and the buttons, and the card hangs on its right side as a child. Drawing works
 * from the chosen tab, the page and the research number: a click on a tab or a cell changes that
 * state and then asks for a redraw, instead of altering widgets in place. The purchase is left to
 * Research::research, whose answer decides between a redraw, a message and nothing.
 */
#include "research/research_click.hpp"

#include <fmt/format.h>

#include <cmath>

#include "catalogue/facility.hpp"
#include "catalogue/room.hpp"
#include "shell/arithmetic.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "widgets/parts.hpp"
#include "world/dungeon.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

constexpr double tab_height = 30;
constexpr double strip_height = 55;  // of the buttons under the boards, with the gap above them

constexpr int grid_rows = 5;
constexpr Point grid_corner{25, 18};
// Cells of 50 at these steps leave gaps of 20 across and 10 down.
constexpr Point cell_pitch{70, 60};
constexpr double cell_size = 50;
constexpr double frame_width = 2;
constexpr Colour open_frame = 0x009900;
constexpr Colour blocked_frame = 0xFF0000;
constexpr double portrait_top = 2;  // a monster's portrait keeps to the top, above its cost
constexpr Colour tag_paper = 0xFFF4D8;
constexpr Colour tag_edge = 0x6E4620;

constexpr double card_margin = 20;
constexpr double line_pitch = 34;
constexpr double icon_gap = 10;
constexpr double small_scale = 0.7;  // of the research point and of a room

const Text_format card_format = Text::textfo20_bla;

// A monster's number leads to its picture through the pic of its catalogue row, while rooms and
// upgrades are looked up by their own number.
const Picture& research_picture(Research_sort sort, int no) {
  switch (sort) {
    case Research_sort::room: return Research_room_pic::research_room_pic_arr[no];
    case Research_sort::monster: return Monster_pic::monster_pic_arr[Monster::monster_base_arr[no].pic];
    case Research_sort::upgrade: break;
  }
  return Research_upgrade_pic::research_upgrade_pic_arr[no];
}

// Thousands are cut, not rounded: 9999 stays in full, 10000 gives "10K" and 12999 gives "12K".
std::string short_cost(int cost) {
  return cost < 10'000 ? std::to_string(cost) : std::to_string(cost / 1'000) + "K";
}

// What the next level of an upgrade changes: from how much, by how much.
std::string step_text(Upgrade upgrade, int lv) {
  // The present amount is worked out from lv, the level already reached: at level 3, reputation
  // gives " (30 + 10)" and drops " (6% + 2%)". The leading space parts it from the description it
  // is appended to.
  switch (upgrade) {
    case Upgrade::workers: return fmt::format(" ({} + 1)", lv + 1);
    case Upgrade::reputation: return fmt::format(" ({} + 10)", lv * 10);
    case Upgrade::level_cap: return fmt::format(" (Lv {} + 5)", Monster::starting_lv_limit + lv * 5);
    case Upgrade::build_time:
    case Upgrade::revival_time:
    case Upgrade::drops: return fmt::format(" ({}% + 2%)", lv * 2);
    case Upgrade::depth: return fmt::format(" ({} + 1)", Dungeon::starting_limit_floor + lv);
    case Upgrade::trap_lv:
    case Upgrade::flame_trap_lv: return fmt::format(" ({} + 1)", Trap::starting_limit_lv + lv);
  }
  return {};
}

// Drawn from the group's own corner at the fixed cell size, without measuring the picture beneath,
// so it suits only blocks of that size.
void add_frame(Group& group, Colour colour) {
  group.add<Shape>().frame({0, 0, cell_size, cell_size}, colour, frame_width);
}

// The cost on a tag in the cell's lower right corner, inside its frame.
void add_cost_tag(Group& cell, int cost) {
  constexpr double padding = 4;
  constexpr double tag_height = 20;
  constexpr double inside = cell_size - frame_width;
  // The paper is added before the figures so that it lies beneath them, but it can be filled only
  // once the text has been measured.
  Shape& tag = cell.add<Shape>();
  Text_field& amount = cell.add_text(short_cost(cost), card_format, {.height = tag_height, .middle = true});
  const double width = amount.bounds().width + 2 * padding;
  // Figures 32 wide make a tag 40 wide, which runs from 8 to 48 across and from 28 to 48 down.
  const Rect area{inside - width, inside - tag_height, width, tag_height};
  tag.fill(area, tag_paper);
  tag.frame(area, tag_edge, 1);
  amount.move_to({area.x + padding, area.y - 1});  // figures sit low in their line
}

// A picture on its block, which names what it shows when clicked.
Group& add_icon(Group& card, Point position, const Picture& picture, std::string name, std::string shown) {
  // The handler owns its copy of the text, because a click comes after this call has ended.
  Group& icon = card.add_button(Other_pic::shop_item_block_pic, position,
                                [shown = std::move(shown)] { boxes().Msg_free.show_message(shown); });
  icon.set_name(std::move(name));
  icon.add_picture(picture).centre_on(icon.own_bounds().centre());
  return icon;
}

// Takes the number of a room research, which is what both the demands and the unlocked researches
// of a room card hold. Number 7 is named "re_007".
Group& add_research_icon(Group& card, Point position, int no) {
  return add_icon(card, position, Research_room_pic::research_room_pic_arr[no], fmt::format("re_{:03}", no),
                  Research::research_room_arr[no].namee);
}

// A heading with a colon, on the line at `top`.
void add_label(Group& card, double top, const std::string& label) {
  card.add_text(label + ":", card_format, {.x = card_margin, .y = top, .width = 440});
}

// The research point and "x 40", whose line is centred on `middle`. Returns the right end.
double add_price(Group& card, Point position, int cost) {
  const Bitmap& point = card.add_picture(Other_pic::research_point_pic, position, small_scale);
  // Measured after scaling, so the text lines up with the picture as it is shown.
  const Rect face = point.bounds();
  const Text_field& amount =
      card.add_text("x " + std::to_string(cost), card_format,
                    {.x = face.right() + 4, .y = face.y, .height = face.height, .middle = true});
  return amount.bounds().right();
}

}  // namespace

void Research_click::show_board() {
  Board& board = add_board(Other_pic::product_board_pic);
  Group& card = board.add_group({board.face().width, 0});
  card.add_picture(Other_pic::big_board_pic);
  const double width = board.face().width + Other_pic::big_board_pic.width();
  // The tabs above and the strip below count toward the height, so that the whole is centred and
  // not the board alone. The board's own top lies under the tabs, hence the tab_height added
  // again: on a screen 640 high, a face of 400 gives 485, then 77 after the floor, and the board
  // starts at 107.
  const double height = tab_height + board.face().height + strip_height;
  board.move_to(
      {std::floor((Main::s_width - width) / 2), std::floor((Main::s_height - height) / 2) + tab_height});

  show_tabs(board);
  const List<Research_item> items = Research::offered(research_sort_);
  show_grid(board, items);
  board.add_cancel(leave());
  pager_.add_arrows(board, board.strip_place(120), board.strip_place(180), items.count(), Sud::ok_sound,
                    [this] { redraw(); });
  show_research_detail(card);
}

// The pictures must stand in the order of Research_sort, since a tab's place, counted from 1, is
// cast straight to the sort it selects. Each tab starts where the one before it ends.
void Research_click::show_tabs(Group& board) {
  const List<Picture> pictures{Other_pic::research_btn_room_pic, Other_pic::research_btn_monster_pic,
                               Other_pic::research_btn_upgrade_pic};
  double x = 0;
  for (int tab = 1; tab <= pictures.count(); ++tab) {
    Group& button =
        board.add_button(pictures[tab], {x, -tab_height}, [this, tab] { change_sort(Research_sort{tab}); });
    button.set_name(fmt::format("sort{}", tab));
    x += pictures[tab].width();
  }
}

void Research_click::show_grid(Group& board, const List<Research_item>& items) {
  for (int on_page = 0; on_page < cells_per_page; ++on_page) {
    const int position = pager_.page_start() + on_page + 1;
    const Research_item item = items.has(position) ? items[position] : Research_item{};
    // Cells fill a column from top to bottom before the next begins: the eighth, with on_page 7,
    // falls in column 1 and row 2, at 95 across and 138 down.
    const int column = on_page / grid_rows;
    const int row = on_page % grid_rows;
    const Point corner = grid_corner + Point{cell_pitch.x * column, cell_pitch.y * row};
    Group& cell = board.add_button(Other_pic::shop_item_block_pic, corner,
                                   [this, no = item.no] { research_item_info(no); });
    cell.set_name(fmt::format("item{:03}", position));
    // A cell past the last item stays as a bare button. Clicking it passes on 0, which empties the
    // card.
    if (item.no == 0) continue;

    const bool portrait = research_sort_ == Research_sort::monster;
    Bitmap& picture = cell.add_picture(research_picture(research_sort_, item.no), {}, portrait ? 0.5 : 1);
    const Rect face = picture.bounds();
    picture.move_to({(cell_size - face.width) / 2, portrait ? portrait_top : (cell_size - face.height) / 2});
    // Only room researches have demands that can block them, so the other two sorts are always
    // framed as open. The frame says nothing of whether the points suffice; that comes out in
    // research_ok.
    const bool open = research_sort_ != Research_sort::room || Research::demands_met(item.no);
    add_frame(cell, open ? open_frame : blocked_frame);
    add_cost_tag(cell, item.cost);
  }
}

void Research_click::show_research_detail(Group& card) {
  // With nothing chosen the card stays blank and has no button, so the catalogues below are not
  // asked for entry 0 and research_ok is not offered.
  if (point_no_ == 0) return;
  switch (research_sort_) {
    case Research_sort::room: show_room_detail(card); break;
    case Research_sort::monster: show_monster_detail(card); break;
    case Research_sort::upgrade: show_upgrade_detail(card); break;
  }
  const Rect face = Rect::of(Other_pic::big_board_pic.size());
  const Picture& button = Other_pic::btn_research_check_pic;
  card.add_button(button, {face.width - button.width() - card_margin, face.height - button.height() - 15},
                  [this] { research_ok(); });
}

void Research_click::show_room_detail(Group& card) {
  const db_research_room& research = Research::research_room_arr[point_no_];
  card.add_text(research.namee, card_format, {.x = card_margin, .y = 14, .width = 440});
  add_label(card, 14 + line_pitch, Lang::text_require);

  // The demands start after the price, however many digits it has.
  double x = add_price(card, {card_margin, 100}, research.research_point) + 2 * icon_gap;
  for (int demand : research.pre_demand) {
    Group& icon = add_research_icon(card, {x, 89}, demand);
    // Each demand is coloured by its own state, so the card shows which one still blocks a
    // research that the grid frames in red.
    add_frame(icon, Research::research_room_stat_arr[demand].research_yn ? open_frame : blocked_frame);
    x += cell_size + icon_gap;
  }

  add_label(card, 160, Lang::text_unlock);
  x = card_margin;
  constexpr double icons_top = 200;
  for (int offer : research.unlock_research) {
    add_research_icon(card, {x, icons_top}, offer);
    x += cell_size + icon_gap;
  }
  // The rooms carry on in the same row as the researches, from the x that the loop above left.
  // Their widths differ, so each step is measured from the picture.
  for (Room_kind kind : research.unlock_room) {
    Group& room = add_room_picture(card, {x, icons_top}, kind, small_scale);
    room.set_name(fmt::format("room_{:03}", number_of(kind)));
    room.on_click([kind] { boxes().Msg_free.show_message(Room::area_arr[kind].namee); });
    x += room.width() + icon_gap;
  }
}

// The one number indexes both the monster researches and the monster catalogue, so the two must be
// numbered alike.
void Research_click::show_monster_detail(Group& card) {
  const db_research_monster& research = Research::research_monster_arr[point_no_];
  card.add_text(research.namee, card_format, {.x = card_margin, .y = 14, .width = 440});
  add_label(card, 14 + line_pitch, Lang::text_description);
  add_price(card, {card_margin, 86}, research.research_point);

  Group& block = card.add_group({card_margin, 130});
  block.add_picture(Other_pic::creature_block_pic);
  block.add_picture(Monster_pic::monster_pic_arr[Monster::monster_base_arr[point_no_].pic]);
  card.add_text(Lang::text_can_summon_monster, card_format,
                {.x = card_margin + 100, .y = 130, .width = 320, .overflow = Overflow::wrap});
}

// The number indexes the catalogue, the levels and the descriptions, and is also cast to Upgrade
// for step_text. A new upgrade needs the same number in all four.
void Research_click::show_upgrade_detail(Group& card) {
  const db_research_upgrade& research = Research::research_upgrade_arr[point_no_];
  const int lv = Research::research_upgrade_stat_arr[point_no_].research_lv;
  card.add_text(fmt::format("{} Lv {}", research.namee, lv), card_format,
                {.x = card_margin, .y = 14, .width = 440});
  add_label(card, 14 + line_pitch, Lang::text_description);
  add_price(card, {card_margin, 86}, research.research_point);

  card.add_text(Lang::text_research_upgrade_dsc_arr[point_no_] + step_text(Upgrade{point_no_}, lv),
                card_format, {.x = card_margin, .y = 130, .width = 440, .overflow = Overflow::wrap});
}

void Research_click::change_sort(Research_sort sort) {
  Sud::play(Sud::ok_sound);
  research_sort_ = sort;
  // A number has meaning only within its own catalogue. Kept across tabs, room research 40 would
  // be looked up among the 9 upgrades.
  point_no_ = 0;
  redraw();
}

void Research_click::research_item_info(int no) {
  Sud::play(Sud::ok_sound);
  point_no_ = no;
  redraw();
}

// Runs from the card's button, which is there only while point_no_ is not 0. A refusal leaves the
// panel as it is.
void Research_click::research_ok() {
  switch (Research::research(research_sort_, point_no_)) {
    case Research_result::done:
      Sud::play(Sud::manyhappen_sound);
      // The choice is kept, so the card is drawn again for the same research, with its new level
      // if it is an upgrade.
      redraw();
      break;
    case Research_result::need_research_point: boxes().Msg.show_message(Hint::need_research_points); break;
    case Research_result::demand_unmet: boxes().Msg.show_message(Hint::research_needs_another); break;
    case Research_result::not_offered: break;
  }
}

}  // namespace tarnwick
