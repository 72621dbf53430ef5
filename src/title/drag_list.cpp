#include "title/drag_list.hpp"

#include <cmath>

#include "platform/stage.hpp"
#include "widgets/goal_line.hpp"

namespace tarnwick {
namespace {

constexpr Rect window{0, 0, 280, 300};
constexpr double frame = 2;
constexpr double entry_height = goal_line.height;
constexpr double entries_shown = 7;
constexpr double shortest_drag = 3;

// Beside the window, with its tip and its base at these heights.
Bitmap& add_arrow(Group& list, double tip, double base) {
  constexpr Colour outline = 0x402000;
  const double top = std::min(tip, base);
  const Picture arrow =
      Picture::polygon({{0, base - top}, {10, tip - top}, {20, base - top}}, goal_frame_colour, outline);
  return list.add_picture(arrow, {-28, top});
}

}  // namespace

Drag_list::Drag_list(Point position)
    : up_arrow_(&add_arrow(*this, 0, 18)),
      down_arrow_(&add_arrow(*this, window.height - 2, window.height - 20)) {
  move_to(position);
  Group& view = add_group();
  view.set_mask(window);
  entries_ = &view.add_group({(window.width - entry_width) / 2, 0});
  entries_->on_press([this] { start_drag(); });
  add<Shape>().frame({-frame, -frame, window.width + 2 * frame, window.height + 2 * frame}, goal_frame_colour,
                     frame);
}

Group& Drag_list::add_entry(std::string name, Action chosen) {
  Group& entry = add_goal_bar(*entries_, {0, entries_->height()}, entry_width);
  entry.set_name(std::move(name));
  entry.on_click([this, chosen = std::move(chosen)] {
    if (!drag_active_yn_) chosen();
  });
  show_arrows();
  return entry;
}

// Where the entries lie when the last of them is in view.
double Drag_list::lowest() const {
  return std::min(0.0, entries_shown * entry_height - entries_->own_bounds().height);
}

void Drag_list::start_drag() {
  const double pressed_at = entries_->y();
  stage().start_drag(
      *entries_, {entries_->x(), lowest(), 0, -lowest()}, [this] { show_arrows(); },
      [this, pressed_at] { drag_active_yn_ = std::abs(entries_->y() - pressed_at) >= shortest_drag; });
}

// The upward one comes once a whole entry is out of sight, and stays until the list is back at its top.
void Drag_list::show_arrows() {
  const double y = entries_->y();
  if (y <= -entry_height || y >= 0) up_arrow_->set_visible(y < 0);
  down_arrow_->set_visible(y > lowest());
}

}  // namespace tarnwick
