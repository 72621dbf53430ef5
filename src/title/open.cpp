/*
 * Runs the title page: it draws the picture, buttons and version, and leads to a new game, a saved
 * one or the language chooser. A new game passes through three setup steps that share `settings_`,
 * each opening the next or the previous one when it closes. The outcome leaves through `exits_`,
 * as a finished setup or a chosen save.
 */
#include "title/open.hpp"

#include <fmt/format.h>

#include <cmath>

#include "menu/data_load_click.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "title/backdrop.hpp"
#include "title/setup_steps.hpp"
#include "widgets/lang_click.hpp"

namespace tarnwick {
namespace {

constexpr double margin = 10;  // between the corners' things and the screen's edges

// `below_middle` is where its top lies.
Point centred(const Picture& picture, double below_middle) {
  return {std::floor((Main::s_width - picture.width()) / 2), std::floor(Main::s_height / 2.0) + below_middle};
}

void add_title_picture(Group& page) {
  const bool chinese =
      Lang::which_lang == Language::traditional_chinese || Lang::which_lang == Language::simplified_chinese;
  const Picture& title = chinese ? Title_pic::title_1_zh_tw : Title_pic::title_1_en;
  // Subtracting the height fixes the lower edge instead of the top: it lies 8 below the middle
  // whatever the picture's height, just above the first button at 15.
  page.add_picture(title, centred(title, 8 - title.height()));
}

// `number` counts them from the top.
void add_title_button(Group& page, int number, const std::string& caption, Action action) {
  const Picture& blank = Title_pic::btn_none;
  // Each button starts 8 below the one before it. With a blank 40 high, the tops lie at 15, 63 and
  // so on.
  Group& button = page.add_button(blank, centred(blank, 15 + (number - 1) * (blank.height() + 8)),
                                  with_sound(Sud::system_sound, std::move(action)));
  button.set_name(fmt::format("btn_{}", number));
  button.add_text(caption, Text::textfo24_whi, Text_box::centred_in(Rect::of(blank.size())));
}

void add_version(Group& page) {
  constexpr double width = 160;
  const double height = Title_pic::btn_setup_lang.height();  // level with the language button
  page.add_text(title_release(version_number(Main::version_num_1, Main::version_num_2, Main::version_num_3)),
                Text::textfo24_whi,
                {Main::s_width - margin - width, Main::s_height - margin - height, width, height,
                 Align::right, Overflow::shrink, true});
}

}  // namespace

Open::Open(New_game_settings& settings, Exits exits)
    : Panel(Shade::no_cover), settings_(settings), exits_(std::move(exits)) {
  // The chooser may be closed before the language that was picked has arrived.
  keep(Lang::texts_loaded.listen([this] {
    // While the chooser is open the redraw is left to its closing. Texts that arrive later than
    // that are caught here.
    if (!choosing_language_) redraw();
  }));
}

void Open::stage_start() {
  Sud::play_opening(Sud::op_sound);
  show_board();
}

void Open::show_board() {
  add_title_picture(page());
  add_title_button(page(), 1, Lang::text_start_game, [this] {
    // A new game takes the automatic save's slot as its current one, set before the first step
    // opens.
    Data::now_data = Data::auto_save_slot;
    open_step_1();
  });
  add_title_button(page(), 2, Lang::text_load_game, [this] { open_load_list(); });
  add_version(page());
  add_language_button();
}

void Open::add_language_button() {
  constexpr double globe_width = 30;
  const Picture& blank = Title_pic::btn_setup_lang;
  Group& button = page().add_button(blank, {margin, Main::s_height - margin - blank.height()},
                                    with_sound(Sud::system_sound, [this] { setup_lang(); }));
  // The caption is centred in what remains to the right of the first 30 units, not in the whole
  // button.
  button.add_text(std::string(Lang::name_of(Lang::which_lang)), Text::textfo20_whi,
                  Text_box::centred_in({globe_width, 0, blank.width() - globe_width, blank.height()}));
}

void Open::setup_lang() {
  // Set before the chooser opens, so that the listener in the constructor already holds back when
  // new texts arrive.
  choosing_language_ = true;
  open<Lang_click>().on_close([this] {
    choosing_language_ = false;
    redraw();
  });
}

// Opens one setup step and decides by its `setting_yn`, read at closing, where to go: true runs
// `on`, false runs `back`. The callbacks are moved into the handler because they must outlive this
// call.
template <class Step>
void Open::open_step(Action back, Action on) {
  auto& step = open_instead<Step>(settings_);
  step.on_close([&step, back = std::move(back), on = std::move(on)] { step.setting_yn ? on() : back(); });
}

void Open::open_step_1() {
  // Nothing precedes the first step, so going back from it runs an empty action.
  open_step<Open_setting>([] {}, [this] { open_step_2(); });
}

void Open::open_step_2() {
  open_step<Open_setting_2>([this] { open_step_1(); }, [this] { open_step_3(); });
}

void Open::open_step_3() {
  // The last step hands over to the owner of the title page instead of opening another panel.
  open_step<Open_setting_3>([this] { open_step_2(); }, exits_.new_game);
}

void Open::open_load_list() {
  auto& list = open_instead<Data_load_click>(Shade::no_cover);
  add_backdrop(list);
  list.on_close([this, &list] {
    // Closing the list without a choice leaves `chosen` at zero, and nothing is loaded.
    if (list.chosen) exits_.load(list.chosen);
  });
}

}  // namespace tarnwick
