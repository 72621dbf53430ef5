/*
 * Sets the desktop window or the phone's scaled layout, and keeps the size in Main and that of the
 * stage in step through lay_out_for.
 */
#include "shell/screen.hpp"

#include "platform/host.hpp"
#include "platform/stage.hpp"
#include "shell/main_state.hpp"

namespace tarnwick {
namespace {

constexpr Size phone_layout{800, 450};

void lay_out_for(Size size) {
  Main::s_width = size.width;
  Main::s_height = size.height;
  stage().set_size(size);
}

}  // namespace

void open_screen() {
  if (Main::on_desktop()) return reset_screen(Main::full_screen_size);
  host().set_scaling_window(phone_layout);
  lay_out_for(phone_layout);
}

void reset_screen(int choice) {
  Main::screen_size = choice;
  const bool full = choice == Main::full_screen_size;
  // Choices count from 1: choice 3 reads entry 2, 1024 by 768. Full screen passes no size, and the
  // layout follows what set_window returns.
  lay_out_for(host().set_window(full ? std::nullopt : std::optional(window_sizes.at(choice - 1))));
}

Rect screen_area() {
  return Rect::of({Main::s_width, Main::s_height});
}

}  // namespace tarnwick
