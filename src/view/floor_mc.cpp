/*
 * Builds a column of floor tabs between two scroll arrows, with a dot on a tab for each adventurer
 * there. The page is a window of app_floor_ slots that starts just below unshow_floor_, and
 * show_board rebuilds it whole from that number. Scrolling redraws at once, while follow only
 * shifts the window and leaves the redraw to its caller. refresh_dots changes the pictures of
 * existing dots, so a change of head count needs no new tabs.
 */
#include "view/floor_mc.hpp"

#include <fmt/core.h>

#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/sud.hpp"
#include "shell/text.hpp"
#include "world/adv.hpp"

namespace tarnwick {
namespace {

constexpr int floors_per_scroll = 5;
constexpr int dots_per_row = 5;

// A phone's screen holds five; a desktop window holds ten, unless it is too low for them.
int tab_slots(double height) {
  // The arrows take their share of the height first. The result stays within 1 to 10, so even a
  // very low window keeps one tab.
  if (!Main::on_desktop()) return 5;
  const double tabs = height - Other_pic::arrow_up_pic.height() - Other_pic::arrow_down_pic.height();
  return std::clamp(static_cast<int>(tabs / Other_pic::floor_tab_pic.height()), 1, 10);
}

}  // namespace

// The page starts with up to five floors above and including the current one: on floor 7
// unshow_floor_ is 2, and the first tab is B3.
Floor_mc::Floor_mc(std::function<void(int)> floor_chosen, double height)
    : floor_chosen_(std::move(floor_chosen)),
      app_floor_(tab_slots(height)),
      unshow_floor_(std::max(0, Dungeon::now_floor - floors_per_scroll)) {
  show_board();
}

void Floor_mc::show_board() {
  clear();
  // The map points at dots on the tabs, so it is emptied along with them.
  floor_people_num_mc_arr_.clear();

  double y = add_button(Other_pic::arrow_up_pic, {}, [this] { scroll_by(-floors_per_scroll); }).height();
  for (int floor = unshow_floor_ + 1; floor <= unshow_floor_ + app_floor_; ++floor) {
    if (floor <= Dungeon::max_floor) add_tab(floor, {0, y});
    // The place is used up even past the deepest floor, which keeps the down arrow where it is.
    y += Other_pic::floor_tab_pic.height();
  }
  add_button(Other_pic::arrow_down_pic, {0, y}, [this] { scroll_by(floors_per_scroll); });
}

void Floor_mc::add_tab(int floor, Point position) {
  const bool shown = floor == Dungeon::now_floor;
  // The shown floor's tab is lit, so that it reads as chosen without comparing two shades of its label.
  Group& tab =
      add_button(shown ? Other_pic::floor_tab_on_pic : Other_pic::floor_tab_pic, position, [this, floor] {
        // The shown floor's own tab keeps quiet and leaves the following alone; another tab ends
        // it.
        if (floor == Dungeon::now_floor) return;
        Sud::play(Sud::system_sound);
        Adv::trace_idd = 0;
        floor_chosen_(floor);
      });
  tab.set_name(fmt::format("floor_{:03}", floor));
  tab.add_text(fmt::format("B{}", floor), shown ? Text::textfo20_yel : Text::textfo20_ori,
               {.x = 7, .width = 40, .height = tab.height(), .overflow = Overflow::shrink, .middle = true});

  auto& dots = floor_people_num_mc_arr_[floor];
  for (int dot = 1; dot <= dots.count(); ++dot) {
    // Rows fill from the left and stack upwards: dot 7 gives row 1 and column 1, at x 54 and y 12.
    const auto [row, column] = std::div(dot - 1, dots_per_row);
    dots[dot] = &tab.add_picture({}, {48.0 + 6 * column, 19.0 - 7 * row});
  }
  refresh_dots(floor);
}

void Floor_mc::refresh_dots(int floor) {
  const auto found = floor_people_num_mc_arr_.find(floor);
  // Head counts change on floors off the page too, and those have no dots.
  if (found == floor_people_num_mc_arr_.end()) return;
  int heads = Adv::floor_people_no_arr.at(floor).count();
  for (Bitmap* dot : found->second) {
    dot->set_picture(heads-- > 0 ? Other_pic::ori_point_pic : Other_pic::invisible_point_pic);
  }
}

void Floor_mc::follow(int from, int to) {
  if (to < from) {
    if (to <= unshow_floor_) unshow_floor_ = to - 1;
  } else if (to > unshow_floor_ + app_floor_) {
    // One step is enough for a walker who was on the last tab.
    ++unshow_floor_;
  }
}

void Floor_mc::scroll_by(int floors) {
  Sud::play(Sud::system_sound);
  unshow_floor_ = std::clamp(unshow_floor_ + floors, 0, Dungeon::max_floor);
  show_board();
}

}  // namespace tarnwick
