/*
 * Centres the world map on the screen, and reuses it at a tenth of full opacity, over an equally
 * faint black layer, as the backdrop of a dialog.
 */
#include "title/backdrop.hpp"

#include <cmath>

#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/screen.hpp"

namespace tarnwick {

Bitmap& add_world_map(Group& group) {
  const Picture& map = Title_pic::worldmap;
  // Rounded down so that the map starts on whole coordinates.
  return group.add_picture(
      map, {std::floor((Main::s_width - map.width()) / 2), std::floor((Main::s_height - map.height()) / 2)});
}

void add_backdrop(Group& dialog) {
  constexpr double faint = 0.1;
  Group& backdrop = dialog.add_group();
  backdrop.add_rect(screen_area(), black, faint);
  add_world_map(backdrop).set_alpha(faint);
  dialog.send_to_back(backdrop);
}

}  // namespace tarnwick
