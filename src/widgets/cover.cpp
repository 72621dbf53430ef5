#include "widgets/cover.hpp"

#include "shell/screen.hpp"

namespace tarnwick {
namespace {

constexpr int fade_ticks = 100;
constexpr int quieter_at = 20;

}  // namespace

void Cover::show_board() {
  Shape& layer = page().add_rect(screen_area(), black, 0);
  every_tick([this, &layer] { change_cover(layer); });
}

void Cover::change_cover(Shape& layer) {
  layer.set_alpha(1.0 * ++alpha_num_ / fade_ticks);
  if (alpha_num_ == quieter_at) {
    // Not put back: whatever follows a fade sets the volume anew.
    Sud::vocontrol_music = std::max(0, Sud::vocontrol_music - 1);
    Sud::apply_music_volume();
  }
  if (alpha_num_ == fade_ticks) {
    Sud::stop_music();
    close();
  }
}

}  // namespace tarnwick
