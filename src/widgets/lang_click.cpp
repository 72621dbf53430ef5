/*
 * Offers the languages and locks further picks from the moment one is made until texts_loaded
 * fires, which unlocks the panel and redraws it with the new texts.
 */
#include "widgets/lang_click.hpp"

#include "shell/arithmetic.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {

Lang_click::Lang_click() : Panel(Shade::light) {
  keep(Lang::texts_loaded.listen([this] {
    loading_ = false;
    redraw();
  }));
}

void Lang_click::show_board() {
  Board& board = add_board(Other_pic::big_board_pic);
  board.add_heading(Lang::text_choose_lang, Text::textfo20_bla);
  for (const Language language : offered_languages) {
    const int number = number_of(language);
    add_choice(board, {40, 30.0 + 40 * number}, std::string(Lang::name_of(language)),
               language == Lang::which_lang, [this, language] { pick(language); })
        .set_name("lang_" + std::to_string(number));
  }
  board.add_ok(leave());
}

void Lang_click::pick(Language language) {
  // exchange tests and sets the lock in one step; a pick during loading makes no sound and starts
  // nothing.
  if (std::exchange(loading_, true)) return;
  Sud::play(Sud::system_sound);
  Lang::set_lang(language);
}

}  // namespace tarnwick
