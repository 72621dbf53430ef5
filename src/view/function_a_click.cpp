/*
 * Lays out the main tool bar and decides which of its panels hold the game. Clicks on its buttons
 * and speed spots pass through add_control, which drops them while a build is under way. Panels
 * opened by open_holding keep holding_ set until they close, and the build menu goes round that.
 * The speed spots write to Main, and refresh reads the state back from there.
 */
#include "view/function_a_click.hpp"

#include "build/work_orders.hpp"
#include "shell/arithmetic.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "view/function_b_click.hpp"
#include "widgets/boxes.hpp"

namespace tarnwick {
namespace {

constexpr double function_x = 150;
constexpr int paused = 0;

}  // namespace

Function_a_click::Function_a_click(Tool_bar_panels panels) : panels_(std::move(panels)) {
  add_picture(Other_pic::tool_bar_pic);
  add_control(Other_pic::btn_build_pic, 10, [this] { open_build_menu(); });
  // The drop-down gets the button's own x, so that it hangs beneath it. It keeps a reference to
  // panels_, which therefore has to outlive it.
  add_control(Other_pic::btn_function_pic, function_x, [this] {
    open_holding(
        [this](Group& owner) -> Panel& { return open_panel<Function_b_click>(owner, function_x, panels_); });
  });
  add_speed_board(332);
  add_control(Other_pic::btn_research_pic, 530, [this] { open_holding(panels_.research); });
  add_control(Other_pic::btn_menu_pic, 670, [this] { open_holding(panels_.menu); });
  refresh();
}

// The build menu lays no cover over the bar, so the bar has to keep still for it.
Bitmap& Function_a_click::add_control(const Picture& picture, double x, Action action) {
  Bitmap& control = add_picture(picture, {x, 0});
  control.on_click([action = with_sound(Sud::system_sound, std::move(action))] {
    // Tested at the click, not when the control is made, since build_type changes during play.
    if (Build_click::build_type == Build_type::off) action();
  });
  return control;
}

void Function_a_click::add_speed_board(double x) {
  const Point dial = add_picture(Other_pic::sun_timer_pic, {x, 0}).bounds().centre();
  sun_timer_pointer_ = &add_picture(Other_pic::sun_timer_pointer_pic);
  sun_timer_pointer_->centre_on(dial);

  x += 45;
  add_picture(Other_pic::speed_board_pic, {x, 0});
  // Spots go in by speed, 40 apart: with x now 377 they stand at 377, 417 and 457.
  for (int speed = paused; Bitmap * &spot : speed_spots_) {
    spot = &add_control(Other_pic::cover_40_40_pic, x + 40 * speed, [this, speed] {
      Main::speed_run_yn = speed != paused;
      // A pause leaves run_speed as it was and clears only speed_run_yn.
      if (speed != paused) Main::run_speed = speed;
      refresh();
    });
    ++speed;
  }
}

void Function_a_click::refresh(bool held) {
  // A quarter of the day turns the hand to 90 degrees. This comes before the test of held, so the
  // hand is right during a hold too.
  sun_timer_pointer_->set_rotation(round_half_up(Exact{Main::game_timer} * 360 / Main::game_timer_day));
  if (held) return;
  const std::array lit{Other_pic::speed_board_a_pic, Other_pic::speed_board_b_pic,
                       Other_pic::speed_board_c_pic};
  const int in_force = Main::speed_run_yn ? Main::run_speed : paused;
  for (int speed = paused; speed < std::ssize(lit); ++speed) {
    speed_spots_.at(speed)->set_picture(speed == in_force ? lit.at(speed) : Other_pic::cover_40_40_pic);
  }
}

Panel& Function_a_click::open_holding(const Opener& opener) {
  // Set before the opener runs, so the hold is already in force while the panel is being built.
  holding_ = true;
  return opener(*this).on_close([this] { holding_ = false; });
}

// The game runs on while the player builds.
void Function_a_click::open_build_menu() {
  panels_.build(*this).on_close([] { boxes().Msg_many.stage_start(Tutorial::build_menu_closed); });
}

}  // namespace tarnwick
