/*
 * Lays out the credits from the board's bottom edge upwards and the message from its top, then
 * sets the link button in the space left between them. Each step reads where an earlier one came
 * to rest, so the order of the calls matters: the upper credit needs the lower one's place, and
 * the button needs both the message and the upper credit.
 */
#include "menu/menu_about_click.hpp"

#include <fmt/core.h>

#include <cmath>

#include "menu/page_parts.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"

namespace tarnwick {

void Menu_about_click::show_board() {
  constexpr double gap = 6;
  Board& board = add_board(Other_pic::big_board_pic);
  const Rect& face = board.face();
  const Text_field& message = board.add_text(Lang::text_fans, Text::textfo20_bla,
                                             {.x = page_margin,
                                              .y = page_margin,
                                              .width = face.width - 2 * page_margin,
                                              .overflow = Overflow::wrap});

  const Link& icons = Links::room_icon;
  Group& lower =
      add_credit(board, face.height - page_margin,
                 fmt::format("Room Icon Author: {}  {}", icons.credited, icons.shown_address()), icons);
  lower.set_name("room_icon");
  Group& upper =
      add_credit(board, lower.y() - gap, "Adventurers Resource: " + Links::adv_resource.shown_address(),
                 Links::adv_resource);
  upper.set_name("adv_resource");

  // With the message ending at 120 and the upper credit starting at 301, half the sum is 210.5,
  // which the floor turns into the whole pixel 210.
  board.add_button(Other_pic::btn_fb_pic, {}, [] { Links::maker.open(); })
      .centre_on({face.centre().x, std::floor((message.bounds().bottom() + upper.y()) / 2)});
  board.add_ok(leave());
}

}  // namespace tarnwick
