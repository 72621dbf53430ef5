#include "app/game_run.hpp"

#include <utility>

#include "menu/rank_game.hpp"
#include "panels/area_click.hpp"
#include "panels/build_menu.hpp"
#include "panels/equip_click.hpp"
#include "panels/monster_click.hpp"
#include "panels/promotion_click.hpp"
#include "research/research_click.hpp"

namespace tarnwick {
namespace {

void auto_save() {
  Data::start_save(Data::auto_save_slot);
}

}  // namespace

Game_run::Game_run(Exits exits, const bool& active, std::vector<std::string>& failed_saves)
    : exits_(std::move(exits)),
      active_(active),
      failed_saves_(failed_saves),
      screen_layer_(&add_group()),
      area_layer_(&add_group()),
      boxes_(&add<Boxes>()) {
  Sud::play_theme(Sud::now_bg);
  Monster_click::rate_prompt = [](Panel& roster) -> Panel& { return roster.open<Rank_game>(); };
  show_board();
  every_tick([this] { game_process(); });

  boxes_->Msg_many.stage_start(Tutorial::game_started);
  const int saved_by =
      version_number(Main::last_version_num_1, Main::last_version_num_2, Main::last_version_num_3);
  if (saved_by > version_number(1, 0, 0)) boxes_->Msg_update.show_notes_since(saved_by);
}

// Again after each change of the window's size. The game itself is untouched.
void Game_run::show_board() {
  screen_layer_->clear();
  const Tool_bar_panels panels{
      .build = opener_of<Build_menu>,

      .research = opener_of<Research_click>,

      .menu = [this](Group& owner) -> Panel& { return open_menu(owner); },

      .equipment = opener_of<Equip_click>,

      .monsters = opener_of<Monster_click>,
      .promotion = opener_of<Promotion_click>,
  };
  screen_ = &screen_layer_->add<Play_screen>(
      Play_screen::Services{panels, [this](Place place) { open_area(place); }, auto_save});
}

void Game_run::game_process() {
  Data::report_saves();
  const bool free = auto_speed_run_yn();
  // The auto-save says nothing, unless it failed, and then once nothing covers the tray: a player who
  // leaves the game meanwhile hears of it on the title.
  if (free) {
    for (const std::string& why : std::exchange(failed_saves_, {})) screen_->tell_save_failed(why);
  }
  if (Main::speed_run_yn && free) simulation_.pass();
  screen_->catch_up(!free);
}

// Worked out from what is open, so that nothing can lift a hold that something else still needs.
bool Game_run::auto_speed_run_yn() const {
  return active_ && !screen_->tool_bar().holds_the_game() && area_layer_->children().empty() &&
         !boxes_->hold_the_game();
}

void Game_run::open_area(Place place) {
  open_panel<Area_click>(*area_layer_, place).on_close([this] {
    events().refresh_map();
    boxes_->Msg_many.stage_start(Tutorial::area_closed_after_item);
    boxes_->Msg_many.stage_start(Tutorial::area_closed_after_trap);
  });
}

Menu_click& Game_run::open_menu(Group& owner) {
  return open_panel<Menu_click>(
      owner, Menu_click::Restarts{exits_.to_title, exits_.load, [this] { fit_window(); }, exits_.exit});
}

// The player lands back on the page where the size was chosen.
void Game_run::fit_window() {
  show_board();
  screen_->tool_bar().open_holding([this](Group& owner) -> Panel& {
    Menu_click& menu = open_menu(owner);
    menu.open_window_page();
    return menu;
  });
}

}  // namespace tarnwick
