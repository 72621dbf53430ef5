/*
 * Builds the map and the pieces around it, and joins them with callbacks. Events from the rules
 * mostly set stale flags, and catch_up turns those into redraws once a tick, so several requests
 * cost one redraw. Clicks on the map go to room_active, where the build mode decides their
 * meaning. Changes of floor go through show_floor, whether they come from a tab, a hint or the
 * followed adventurer.
 */
#include "view/play_screen.hpp"

#include "build/placement.hpp"
#include "build/work_orders.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "view/adv_stat_click.hpp"
#include "view/resource_mc.hpp"
#include "view/scale_bar_mc.hpp"
#include "view/score_board_click.hpp"
#include "widgets/boxes.hpp"

namespace tarnwick {
namespace {

void order_room(Place place) {
  const Refusals refusals = place_order(Build_click::build_room_no, place);
  for (const Refusal refusal : refusals) boxes().Msg.show_message(refusal);
  // Several refusals can come at once and each is shown; the sound and the tutorial step are for
  // an accepted order only.
  if (!refusals.empty()) return;
  Sud::play(Sud::cancel_sound);
  boxes().Msg_many.stage_start(Tutorial::order_placed);
}

}  // namespace

Play_screen::Play_screen(Services services) : services_(std::move(services)) {
  const double right = Main::s_width;
  const double bottom = Main::s_height;

  add_picture(Title_pic::worldmap).centre_on({right / 2, (bottom - 60) / 2});
  map_ = &add<Dungeon_mc>([this](Place place) { room_active(place); });
  add<Score_board_click>().move_to({3, 40});

  auto& zoom = add<Scale_bar_mc>([this](double scale) { map_->zoom(scale); });
  zoom.move_to({right - 40, Main::on_desktop() ? 90.0 : 50.0});
  // The tray's upper limit is the zoom bar's bottom edge, so the bar has to be in its place first.
  tray_ = &add<Hint_mc>([this](Place place) { set_trace_location(place); }, zoom.bounds().bottom());
  // No shift in y, since the icons already count their places from the screen's height.
  tray_->move_to({right - 45, 0});
  constexpr Point floors_place{3, 170};
  floors_ = &add<Floor_mc>([this](int floor) { show_floor(floor); }, bottom - floors_place.y);
  floors_->move_to(floors_place);
  auto& resources = add<Resource_mc>();
  resources.move_to({right - resources.width(), bottom - resources.height()});
  auto& strip = add<Adv_stat_click>();
  strip.move_to({resources.x() - strip.width(), bottom - strip.height()});

  tool_bar_ = &add<Function_a_click>(services_.panels);
  // Comes last: the event handlers use map_, floors_ and tray_ without a test, so these must be
  // set before any report arrives.
  keep(std::make_shared<Watching>(static_cast<Game_events&>(*this)));
}

void Play_screen::catch_up(bool held) {
  if (const int floor = std::exchange(next_refresh_now_floor_, 0); floor > 0) {
    // The tabs shift before show_floor asks for their redraw, which then happens further down in
    // this same call.
    floors_->follow(followed_from_, floor);
    show_floor(floor);
  }
  if (std::exchange(map_stale_, false)) {
    // A full redraw of the map covers the tiles, so a waiting tile refresh is dropped.
    tiles_stale_ = false;
    map_->show_board();
  }
  if (std::exchange(tiles_stale_, false)) map_->refresh_tiles();
  if (std::exchange(floors_stale_, false)) floors_->show_board();

  // Moving on to announced makes this happen once. While another banner is up the state stays at
  // met, and a later tick announces it.
  if (Main::make_goal_stat == Goal_stat::met && !banner_up_) {
    Main::make_goal_stat = Goal_stat::announced;
    show_banner(Event_click::Mode::goals_completed);
    make_new_hint(Hint_kind::plain, Lang::text_goal_completed_dsc, 0, {});
  }
  tool_bar_->refresh(held);
}

void Play_screen::room_active(Place place) {
  switch (Build_click::build_type) {
    case Build_type::off: services_.open_area(place); break;
    // With the build menu open but no room chosen, a click on the map does nothing.
    case Build_type::choosing: break;
    case Build_type::placing: order_room(place); break;
    case Build_type::cancelling: cancel_order(place); break;
  }
}

void Play_screen::show_floor(int floor) {
  Dungeon::now_floor = floor;
  // Both calls only set flags; catch_up does the drawing.
  refresh_map();
  refresh_floors();
}

void Play_screen::set_trace_location(Place place) {
  map_->look_at(place);
  show_floor(place.floor);
}

void Play_screen::show_banner(Event_click::Mode mode) {
  // Serves the core_broken banner too, so that one also holds back the goals' announcement.
  banner_up_ = true;
  open_panel<Event_click>(*this, mode).on_close([this] { banner_up_ = false; });
}

}  // namespace tarnwick
