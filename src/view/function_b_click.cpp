/*
 * Fills the drop-down with a return button and four entries, each opening a panel over it.
 */
#include "view/function_b_click.hpp"

#include "shell/pictures.hpp"
#include "view/ranking_click.hpp"
#include "world/events.hpp"

namespace tarnwick {

void Function_b_click::show_board() {
  page().add_button(Other_pic::btn_return_pic, {x_, 0}, leave());
  add_entry(Other_pic::btn_item_pic, 50, panels_.equipment);
  // What changes in the monsters panel can alter the map, so the map is asked to redraw when it
  // closes.
  add_entry(Other_pic::btn_creature_pic, 90, [this](Group& owner) -> Panel& {
    return panels_.monsters(owner).on_close([] { events().refresh_map(); });
  });
  add_entry(Other_pic::btn_promotion_pic, 130, panels_.promotion);
  add_entry(Other_pic::btn_ranking_pic, 170, opener_of<Ranking_click>);
}

void Function_b_click::add_entry(const Picture& picture, double y, Opener opener) {
  page().add_button(picture, {x_, y}, with_sound(Sud::system_sound, [this, opener = std::move(opener)] {
                      // Closing the opened panel closes the drop-down as well, which in turn ends
                      // the hold that the tool bar's open_holding began.
                      opener(*this).on_close([this] { close(); });
                    }));
}

}  // namespace tarnwick
