/*
 * Offers the rooms that can be built and steers the building mode through the shared
 * `Build_click::build_type` and `build_room_no`. Opening the menu clears the chosen room and
 * starts in choosing. A picked room goes through its card, whose closing moves the menu on to
 * placing or back to choosing. Changes of mode go through `enter`, which redraws, except for
 * leaving, which sets the mode to off and closes.
 */
#include "panels/build_menu.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "catalogue/room.hpp"
#include "panels/area_detail_click.hpp"
#include "panels/build_setup_click.hpp"
#include "shell/arithmetic.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "widgets/boxes.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {
namespace {

constexpr double tab_height = 40;

constexpr Point grid_corner{140, 85};
constexpr int grid_columns = 6;
constexpr int column_width = 75;
constexpr int row_height = 55;
constexpr int height_without_grid = 220;  // of the screen: kept for the bars above and below
constexpr double cell_scale = 0.6;

// The rooms on offer in a tab: by star, and then in the catalogue's order.
List<Room_kind> rooms_of_tab(int tab) {
  List<Room_kind> rooms;
  for (const db_room& room : Room::area_arr) {
    if (room.sortt == tab && Room::area_stat_arr[room.no].can_use) rooms.push(room.no);
  }
  // The sort must be stable to keep catalogue order among equals: rooms A, B, C with stars 2, 1, 2
  // come out as B, A, C.
  std::ranges::stable_sort(rooms, {}, [](Room_kind kind) { return Room::area_arr[kind].star; });
  return rooms;
}

bool is_new(Room_kind kind) {
  return Room::area_stat_arr[kind].first_time;
}

void add_room_cell(Group& grid, Point position, Room_kind kind, Action picked) {
  Group& cell = grid.add_button(Other_pic::room_under_board_pic, position, std::move(picked), cell_scale);
  cell.set_name(fmt::format("room_{:03}", number_of(kind)));
  const Point centre = cell.own_bounds().centre();
  // The picture is centred on the cell's backing after it is added, so rooms with pictures of
  // different sizes still line up.
  add_room_picture(cell, {}, kind, cell_scale).centre_on(centre);
  if (is_new(kind)) cell.add_picture(Other_pic::new_pic, {}, 0.5);
}

}  // namespace

// The grid takes the whole rows that fit: a screen 600 high gives (600 - 220) / 55 = 6 rows, and
// so 36 rooms to a page. `app_y_num_` must stay declared before `pager_`, whose page size is
// worked out from it.
Build_menu::Build_menu()
    : Panel(Shade::no_cover),
      app_y_num_((Main::s_height - height_without_grid) / row_height),
      pager_(app_y_num_ * grid_columns) {}

void Build_menu::stage_start() {
  // Cleared first, so that a card cancelled in this visit can't lead back to placing a room picked
  // in an earlier one.
  Build_click::build_room_no = Room_kind::none;
  enter(Build_type::choosing);
  boxes().Msg_many.stage_start(Tutorial::build_menu_opened);
}

void Build_menu::show_board() {
  page().add_button(Other_pic::btn_return_pic, {}, [this] { leave_click(); });
  show_tabs();
  // While placing or cancelling, only the return button and the tabs are drawn. A click on a tab,
  // even the one already shown, brings the list back.
  if (Build_click::build_type != Build_type::choosing) return;
  show_tools();
  show_rooms();
}

void Build_menu::show_tabs() {
  const List<Picture> pictures{Other_pic::btn_room_sort_1_pic, Other_pic::btn_room_sort_2_pic,
                               Other_pic::btn_room_sort_3_pic};
  for (int tab = 1; tab <= pictures.count(); ++tab) {
    Group& button =
        page().add_button(pictures[tab], {0, tab * tab_height}, [this, tab] { change_room_tab(tab); });
    button.set_name(fmt::format("tab{}", tab));
    // The whole tab is searched, not just the page in view, so the mark also tells of new rooms on
    // later pages.
    if (std::ranges::any_of(rooms_of_tab(tab), is_new)) {
      Bitmap& mark = button.add_picture(Other_pic::new_pic, {}, 0.7);
      mark.move_to({0, tab_height - mark.height()});
    }
  }
}

void Build_menu::show_tools() {
  constexpr double spacing = 80;
  Group& tools = page().add_group({grid_corner.x, tab_height});
  tools.add_button(Other_pic::btn_build_cancel_pic, {}, [this] { enter(Build_type::cancelling); });
  tools.add_button(Main::area_detail_on_yn ? Other_pic::btn_readme_pic : Other_pic::btn_no_readme_pic,
                   {spacing, 0}, [this] { switch_area_detail_on_off(); });
  tools.add_button(Other_pic::btn_setup_pic, {2 * spacing, 0},
                   with_sound(Sud::system_sound, [this] { open<Build_setup_click>(); }));
}

void Build_menu::show_rooms() {
  const List<Room_kind> rooms = rooms_of_tab(room_sort_);
  Group& grid = page().add_group(grid_corner);
  pager_.for_each(rooms.count(), [&](int index, int on_page) {
    // Cells fill downwards first, then to the right: with 6 rows, `on_page` 8 lands in column 1,
    // row 2, at (75, 110) within the grid.
    const int column = on_page / app_y_num_;
    const int row = on_page % app_y_num_;
    add_room_cell(grid, {1.0 * column * column_width, 1.0 * row * row_height}, rooms[index],
                  [this, kind = rooms[index]] { setup_area_detail(kind); });
  });

  if (rooms.count() < pager_.page_size()) return;
  const Point left{135, app_y_num_ * row_height + 20.0};
  pager_.add_arrows(grid, left, left + Point{120, 0}, rooms.count(),
                    {.back = Sud::cancel_sound, .forward = Sud::ok_sound}, [this] { redraw(); });
}

// The mode is set before the redraw, since `show_board` decides from it what to draw.
void Build_menu::enter(Build_type mode) {
  Build_click::build_type = mode;
  redraw();
}

void Build_menu::change_room_tab(int tab) {
  Sud::play(Sud::system_sound);
  room_sort_ = tab;
  // The page reached in the old tab may not exist in the new one.
  pager_.rewind();
  enter(Build_type::choosing);
}

void Build_menu::switch_area_detail_on_off() {
  Sud::play(Sud::system_sound);
  Main::area_detail_on_yn = !Main::area_detail_on_yn;
  redraw();
}

void Build_menu::setup_area_detail(Room_kind kind) {
  auto& card = open<Area_detail_click>(kind);
  // A card that is cancelled leads back to placing the room chosen before it, if there was one.
  card.on_close([this] {
    enter(Build_click::build_room_no == Room_kind::none ? Build_type::choosing : Build_type::placing);
  });
  // With details off, the card is opened and confirmed at once, which still takes off its "new"
  // mark. This must come after `on_close`, or the card would close with no handler to enter
  // placing.
  if (!Main::area_detail_on_yn) card.check_area_ok();
}

void Build_menu::leave_click() {
  Sud::play(Sud::cancel_sound);
  Build_click::build_type = Build_type::off;
  close();
}

}  // namespace tarnwick
