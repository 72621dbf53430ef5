/*
 * Puts two kinds of text on a board passed in: a centred question, and a clickable credit line.
 */
#include "menu/page_parts.hpp"

#include "shell/text.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {

void add_question(Board& board, std::string text) {
  constexpr double margin = 2 * page_margin;
  const Rect& face = board.face();
  board.add_text(std::move(text), Text::textfo20_bla,
                 Text_box::centred_in({margin, 0, face.width - 2 * margin, face.height}, Overflow::wrap));
}

Group& add_credit(Board& board, double bottom, std::string text, const Link& link) {
  constexpr double padding = 7;
  const double width = board.face().width - 2 * page_margin;
  Group& credit = board.add_group();
  const Text_field& line =
      credit.add_text(std::move(text), Text::textfo16_whi,
                      {.x = padding, .y = padding, .width = width - 2 * padding, .overflow = Overflow::wrap});
  // The text has to be in place first, since its wrapped height sets the inlay's.
  add_inlay(credit, {0, 0, width, line.height() + 2 * padding});
  credit.move_to({page_margin, bottom - credit.height()});
  // The link is copied, so the click doesn't depend on the caller's reference lasting.
  credit.on_click([link] { link.open(); });
  return credit;
}

}  // namespace tarnwick
