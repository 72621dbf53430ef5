/*
 * Lays a banner across the screen beneath a dissolving world map, and ends it by a timer.
 * stage_start sets up the pictures, the sound and the timer; finish then chooses the background
 * theme, settles the cost of a broken core in that mode, and closes the panel.
 */
#include "view/event_click.hpp"

#include <cmath>

#include "platform/clock.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "simulation/simulation.hpp"

namespace tarnwick {
namespace {

constexpr int banner_milliseconds = 3000;

// From 0 to 1 as a dropped ball does: a fall, and three ever smaller bounces.
double bounce_out(double time) {
  // The four curves meet at 1, so the motion has no jumps, and the last also ends at 1. A time of
  // 0.5 gives t = 1.375 and a result of about 0.766, within the first bounce.
  const double t = time * 2.75;
  if (t < 1) return t * t;
  if (t < 2) return std::pow(t - 1.5, 2) + 0.75;
  if (t < 2.5) return std::pow(t - 2.25, 2) + 0.9375;
  return std::pow(t - 2.625, 2) + 0.984375;
}

// The world map, which breaks up in half a second and uncovers what lies beneath it.
class Trans : public Bitmap {
 public:
  Trans() : Bitmap(Title_pic::worldmap) {
    // The factor 1.0 keeps the division from being one of integers, which would give 0 until the
    // end. The last tick removes the picture instead of drawing it.
    every_tick(
        [this] { ++ticks_ < duration ? set_dissolved(bounce_out(1.0 * ticks_ / duration)) : remove(); });
  }

 private:
  static constexpr int duration = Main::fps_num / 2;
  int ticks_ = 0;
};

}  // namespace

void Event_click::stage_start() {
  Main::speed_run_yn = false;
  show_board();
  // Added after the board, so that it lies over the banner and uncovers it.
  add<Trans>();
  Sud::stop_music();
  Sud::play(Sud::gong_sound);
  keep(start_timer(banner_milliseconds, [this] { finish(); }));
}

void Event_click::show_board() {
  const double width = Main::s_width;
  const double top = (Main::s_height - 100) / 2.0;
  // The black area is inset by 5 above and below, which leaves two white stripes.
  page().add_rect({0, top, width, 100}, white).fill({0, top + 5, width, 90}, black);
  // The lines are centred in the width left of the logo, not in the whole screen.
  const double room = width - Other_pic::defend_logo_pic.width();
  page().add_picture(Other_pic::defend_logo_pic, {room, top - 150});

  const auto add_line = [&](std::string text, Text_format format, double y) {
    page().add_text(std::move(text), format, {.y = y, .width = room, .align = Align::centre});
  };
  if (mode_ == Mode::goals_completed) {
    add_line(Lang::text_goal_completed, Text::textfo30_whi, top + 10);
  } else {
    add_line(Lang::text_core_broken, Text::textfo30_whi, top + 10);
    add_line(Lang::text_resource + " -20%", Text::textfo20_whi, top + 60);
  }
}

void Event_click::finish() {
  Sud::change_bg(0, Main::game_timer < Main::game_timer_day / 2 ? Theme::day : Theme::night);
  if (mode_ == Mode::core_broken) pay_for_broken_core();
  close();
}

}  // namespace tarnwick
