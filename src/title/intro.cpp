/*
 * Scrolls the story upward by one unit a tick, then darkens the screen and lowers the music until
 * the panel closes. The end of the text and the skip button both lead to `fade_out`, which differs
 * only in how dark it starts.
 */
#include "title/intro.hpp"

#include <fmt/ranges.h>

#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/screen.hpp"
#include "shell/text.hpp"
#include "title/backdrop.hpp"

namespace tarnwick {
namespace {

constexpr int opaque = 100;
// A skipped story fades from 80 to 100 percent in 20 ticks, where the full fade takes 100.
constexpr int skip_fades_from = 80;
constexpr int ticks_per_music_step = 20;

// With an empty line between its paragraphs.
std::string story() {
  const std::array paragraphs{Lang::text_intro_1, Lang::text_intro_2, Lang::text_intro_3,
                              Lang::text_intro_4, Lang::text_intro_5, Lang::text_intro_6,
                              Lang::text_intro_7, Lang::text_intro_8, Lang::text_intro_9};
  return fmt::to_string(fmt::join(paragraphs, "\n\r"));
}

}  // namespace

void Intro::show_board() {
  Sud::play_opening(Sud::intro_sound);
  const Rect map = add_world_map(page()).bounds();

  Group& block = page().add_group(map.corner() + Point{150, 400});
  block.add_text(story(), Text::textfo24_bla, {.x = 5, .y = 5, .width = 500, .overflow = Overflow::wrap});
  page().add_button(
      Other_pic::arrow_right_pic, map.corner() + Point{700, 400}, [this] { fade_out(skip_fades_from); }, 0.7);

  // Three quarters of the way down the map; the fade starts once the text's lower edge has risen
  // this far.
  const double last_line = map.y + map.height * 3 / 4;
  every_tick([this, &block, last_line] {
    block.move_to(block.position() - Point{0, 1});
    if (block.y() + block.height() <= last_line) fade_out(0);
  });
}

void Intro::fade_out(int from) {
  // The scrolling tick asks again on every tick after the text has ended, and the button may be
  // pressed as well. Only the first request may add a layer and start the fade.
  if (std::exchange(fade_out_yn_, true)) return;
  alpha_num_ = from;
  Shape& layer = page().add_rect(screen_area(), black, 0);
  every_tick([this, &layer] { change_cover(layer); });
}

// The music is turned down, but its setting is left for the game.
void Intro::change_cover(Shape& layer) {
  layer.set_alpha(1.0 * ++alpha_num_ / opaque);
  // Whole-number division lowers the volume by one step every 20 ticks, five in a full fade.
  Sud::apply_music_volume(Sud::vocontrol_music - ++fade_ticks_ / ticks_per_music_step);
  if (alpha_num_ < opaque) return;
  // The music stops before the volume is restored, so that it is not heard to swell at the end.
  Sud::stop_music();
  Sud::apply_music_volume();
  close();
}

}  // namespace tarnwick
