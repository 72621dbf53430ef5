/*
 * Moves the player between loading, title, story and game by emptying one group and putting the
 * next screen in it. A step that needs a language waits in `after_language_` until the texts are
 * in and the catalogues rebuilt. Reasons of failed auto-saves gather in `failed_saves_`, which the
 * running game shares and empties; what it has not told, the title or the exit does.
 */
#include "app/application.hpp"

#include <utility>

#include "app/game_run.hpp"
#include "app/reset.hpp"
#include "platform/host.hpp"
#include "platform/stage.hpp"
#include "shell/loading_screen.hpp"
#include "shell/screen.hpp"
#include "title/intro.hpp"
#include "title/open.hpp"
#include "widgets/dialogs.hpp"

namespace tarnwick {

Application::Application() : sp_game_(stage().root().add_group()), question_(stage().root().add_group()) {
  Data::init_vars();
  Sud::set_sud();
  open_screen();

  // Whichever screen is up when it comes in, or the next one, tells the player of it: a game in its tray, the
  // title in a notice. The save page tells of its own saves.
  listeners_.push_back(Data::save_reported.listen([this](int slot, bool saved, const std::string& why) {
    // Failures in the other slots are left out here.
    if (slot == Data::auto_save_slot && !saved) failed_saves_.push_back(why);
  }));
  listeners_.push_back(Lang::texts_loaded.listen([this] {
    init_vars_lang();
    // The member is emptied before the call, so the step runs once, and may itself load a language
    // and leave a new step.
    if (after_language_) std::exchange(after_language_, {})();
  }));
  if (Main::platform == Platform::android) {
    listeners_.push_back(
        stage().activation_changed.listen([this](bool active) { change_activation(active); }));
    listeners_.push_back(stage().back_pressed.listen([this] { ask_to_exit(); }));
  }
  // Comes after the listeners, since the first load already relies on the one for `texts_loaded`.
  load_language(Language::unchosen, [this] { load_pictures(); });
}

Application::~Application() {
  Data::finish_saves();
}

void Application::load_language(Language language, Action loaded) {
  if (language == Language::unchosen) {
    language = Lang::starting_language(Data::stored_language(), host().system_language());
  }
  // Stored before `set_lang`, so that the step is in place whenever the texts arrive.
  after_language_ = std::move(loaded);
  Lang::set_lang(language);
}

void Application::load_pictures() {
  read_title_pictures();
  sp_game_.add<Loading_screen>([this] {
    booted_ = true;
    show_title();
  });
}

void Application::show_title() {
  sp_game_.clear();
  init_vars_2();  // which waits for the saves in flight
  const Open::Exits exits{[this] { tell_story(); }, [this](const Checked_game& game) { load_game(game); }};
  open_panel<Open>(sp_game_, settings_, exits);
  tell_failed_saves([] {});
}

void Application::tell_failed_saves(Action then) {
  if (failed_saves_.empty()) return then();
  std::string told = Lang::text_save_failed;
  // Taking the list empties it, so no reason is told twice.
  for (const std::string& why : std::exchange(failed_saves_, {})) told += "\n" + why;
  open_panel<Notice>(question_, told).on_close(std::move(then));
}

void Application::exit() {
  Data::finish_saves();
  if (!failed_saves_.empty()) sp_game_.clear();  // the screen stays as dark as the fade left it
  tell_failed_saves([] { host().exit(); });
}

void Application::tell_story() {
  sp_game_.clear();
  open_panel<Intro>(sp_game_).on_close([this] { start_new_game(settings_); });
}

void Application::start_new_game(const New_game_settings& settings) {
  sp_game_.clear();
  init_vars_2();  // now, so that the dungeon is named in the language chosen on the title
  init_vars_new_game(settings);
  Sud::now_bg = Theme::day;
  start_game();
}

void Application::load_game(const Checked_game& game) {
  sp_game_.clear();
  Sud::stop_music();
  init_vars_2();
  Data::Load_game(game);
  if (Main::on_desktop()) reset_screen(Main::screen_size);
  // `Game_run` plays `now_bg` as it starts, so a theme must be set by then.
  if (Sud::now_bg == Theme::none) Sud::now_bg = Theme::day;
  // The game screen is built only after the catalogues are in the loaded language.
  load_language(Lang::which_lang, [this] { start_game(); });
}

void Application::start_game() {
  Sud::apply_music_volume();
  Sud::apply_sound_volume();
  const Game_run::Exits exits{[this] { show_title(); }, [this](const Checked_game& game) { load_game(game); },
                              [this] { exit(); }};
  // `Game_run` keeps references to the last two: a change of activation reaches it at once, and
  // the reasons it tells vanish from the list here.
  sp_game_.add<Game_run>(exits, active_, failed_saves_);
}

void Application::change_activation(bool active) {
  active_ = active;
  if (active) {
    host().keep_awake();
    // Of the themes, only day and night are taken up again.
    if (Sud::now_bg == Theme::day || Sud::now_bg == Theme::night) Sud::play_theme(Sud::now_bg);
    Sud::apply_sound_volume();
  } else {
    Sud::stop_music();
    Sud::apply_sound_volume(0);
  }
}

void Application::ask_to_exit() {
  // No question before the title has been reached, nor a second one over an open question or
  // notice.
  if (!booted_ || !question_.children().empty()) return;
  auto& box = open_panel<Confirm_click>(question_, Lang::text_exit_yn);
  box.on_close([this, &box] {
    if (!box.confirmed) return;
    Sud::stop_music();
    exit();
  });
}

}  // namespace tarnwick
