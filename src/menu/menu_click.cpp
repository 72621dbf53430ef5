/*
 * Builds the menu as a return button above rows of entries, where `rows` decides what each entry
 * shows and opens, and `show_board` only places them. Choosing an entry puts a page in the menu's
 * place. What a page may ask of the game screen is kept in `restarts_`, and is either handed to
 * the page or, for loading, called once the page has closed.
 */
#include "menu/menu_click.hpp"

#include <cmath>

#include "menu/data_load_click.hpp"
#include "menu/data_save_click.hpp"
#include "menu/menu_about_click.hpp"
#include "menu/menu_leave_click.hpp"
#include "menu/menu_music_click.hpp"
#include "menu/menu_people_click.hpp"
#include "menu/menu_video_click.hpp"
#include "shell/main_state.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/lang_click.hpp"

namespace tarnwick {
namespace {

constexpr double gap = 10;
constexpr double icon_width = 50;  // a caption keeps as clear of its button's right end, to stay centred

}  // namespace

Menu_click::Menu_click(Restarts restarts) : Panel(Shade::dark), restarts_(std::move(restarts)) {
  // The language page may be left before the language that was picked has arrived.
  keep(Lang::texts_loaded.listen([this] { redraw(); }));
}

void Menu_click::show_board() {
  const double middle = std::floor(Main::s_width / 2.0);
  const Picture& back = Other_pic::btn_return_pic;
  const Point top{middle - back.width() / 2, std::floor(Main::s_height / 8.0)};
  double y = page().add_button(back, top, leave()).bounds().bottom() + gap;

  for (const std::vector<Entry>& row : rows()) {
    // The first picture of a row gives the step for the whole row, across and down, so a row must
    // never be empty and its pictures should be of one size.
    const Picture& button = row.front().picture;
    // The first two buttons straddle the middle: with a middle of 400 and buttons 200 wide, they
    // start at 195 and 405, leaving 10 between them. A row of one entry fills just the left place.
    for (double x = middle - gap / 2 - button.width(); const Entry& entry : row) {
      add_entry(entry, {x, y});
      x += button.width() + gap;
    }
    y += button.height() + gap;
  }
}

std::vector<std::vector<Menu_click::Entry>> Menu_click::rows() {
  const Entry settings{Other_pic::btn_people_pic, Lang::text_menu_msg, opener<Menu_people_click>()};
  const Entry volume{Other_pic::btn_music_pic, Lang::text_menu_music, opener<Menu_music_click>()};
  const Entry language{Other_pic::btn_lang_pic, Lang::text_menu_lang, opener<Lang_click>()};
  const Entry window{Other_pic::btn_video_pic, Lang::text_menu_video, [this] { open_window_page(); }};
  // `opener` copies its arguments, so the question keeps the language in which the rows were
  // built. The redraw on `texts_loaded` builds them again with the new texts.
  const Entry title{Other_pic::btn_restart_pic, Lang::text_menu_menu,
                    opener<Menu_leave_click>(Lang::text_want_restart, restarts_.to_title)};
  const Entry exit{Other_pic::btn_exit_pic, Lang::text_menu_exit,
                   opener<Menu_leave_click>(Lang::text_want_exit, restarts_.exit)};
  const Entry about{Other_pic::btn_about_pic, Lang::text_menu_about, opener<Menu_about_click>()};
  const Entry save{Other_pic::btn_save_pic, Lang::text_menu_save, opener<Data_save_click>()};
  const Entry load{Other_pic::btn_load_pic, Lang::text_menu_load, [this] { open_load_page(); }};

  // Away from the desktop there is no window page, and the credits take its place beside the
  // language, which saves a row.
  if (!Main::on_desktop()) return {{settings, volume}, {language, about}, {title, exit}, {save, load}};
  return {{settings, volume}, {language, window}, {title, exit}, {about}, {save, load}};
}

void Menu_click::add_entry(const Entry& entry, Point position) {
  Group& button = page().add_button(entry.picture, position, with_sound(Sud::system_sound, entry.open));
  button.add_text(entry.caption, Text::textfo20_whi,
                  Text_box::centred_in({icon_width, 0, button.width() - 2 * icon_width, button.height()}));
}

void Menu_click::open_window_page() {
  open_instead<Menu_video_click>(restarts_.window_resized);
}

void Menu_click::open_load_page() {
  auto& list = open_instead<Data_load_click>();
  // The choice is read when the page closes, not when it opens, so this menu and the page must
  // both still exist at that moment. Closing without a choice loads nothing.
  list.on_close([this, &list] {
    if (list.chosen) restarts_.load(list.chosen);
  });
}

}  // namespace tarnwick
