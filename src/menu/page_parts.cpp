#include "menu/page_parts.hpp"

#include "shell/text.hpp"

namespace tarnwick {

void add_question(Board& board, std::string text) {
  constexpr double margin = 2 * page_margin;
  const Rect& face = board.face();
  board.add_text(std::move(text), Text::textfo20_bla,
                 Text_box::centred_in({margin, 0, face.width - 2 * margin, face.height}, Overflow::wrap));
}

void add_inlay(Group& group, const Rect& area) {
  constexpr Colour plum = 0x33203F;
  constexpr Colour brass = 0xB07A1E;
  auto& inlay = group.add<Shape>();
  inlay.fill(area, plum);
  inlay.frame(area, brass, 2);
  group.send_to_back(inlay);
}

Group& add_credit(Board& board, double bottom, std::string text, const Link& link) {
  constexpr double padding = 7;
  const double width = board.face().width - 2 * page_margin;
  Group& credit = board.add_group();
  const Text_field& line =
      credit.add_text(std::move(text), Text::textfo16_whi,
                      {.x = padding, .y = padding, .width = width - 2 * padding, .overflow = Overflow::wrap});
  add_inlay(credit, {0, 0, width, line.height() + 2 * padding});
  credit.move_to({page_margin, bottom - credit.height()});
  credit.on_click([link] { link.open(); });
  return credit;
}

}  // namespace tarnwick
