/*
 * Builds the pieces that monster cards share: an icon with a text beside it, a framed portrait,
 * and the block of hit points, attack and defence. The block lays its entries out with the icon
 * line and ties each to the message that explains it. Nothing is kept here: everything goes into
 * the group passed in, and the caller can place its next piece from the bottom that the block
 * returns.
 */
#include "panels/monster_parts.hpp"

#include <fmt/format.h>

#include "panels/room_parts.hpp"
#include "shell/lang.hpp"
#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {

Group& add_icon_line(Group& group, Point position, const Picture& icon, double scale, std::string text,
                     Text_format format, double width) {
  constexpr double gap = 4;
  Group& line = group.add_group(position);
  const Rect face = line.add_picture(icon, {}, scale).bounds();
  // The text gets what the icon and the gap leave: with a width of 138 and an icon drawn 30 wide,
  // it starts at 34 and has 104.
  line.add_text(std::move(text), format,
                {.x = face.width + gap,
                 .width = width - face.width - gap,
                 .height = face.height,
                 .overflow = Overflow::shrink,
                 .middle = true});
  return line;
}

void add_portrait(Group& group, Point position, int pic) {
  const Point centre = group.add_picture(Other_pic::creature_block_pic, position).bounds().centre();
  group.add_picture(Monster_pic::monster_pic_arr[pic]).centre_on(centre);
}

double add_abilities(Board& card, double top, std::string hp, int atk, int def) {
  constexpr double line_top = 34;
  constexpr double spacing = 146;
  card.add_text("<" + Lang::text_monster_abi + ">", Text::textfo20_bla,
                {.x = card_margin,
                 .y = top,
                 .width = card.face().width - 2 * card_margin,
                 .overflow = Overflow::shrink});
  const auto add_ability = [&](int column, Ability ability, Effect icon, std::string value) {
    Group& line =
        add_icon_line(card, {card_margin + column * spacing, top + line_top},
                      Effect_pic::effect_pic_arr[icon], 1, std::move(value), Text::textfo20_bla, spacing - 8);
    line.set_name(fmt::format("abi_{}", static_cast<int>(ability)));
    // Captured by value, since the click comes after this function has returned.
    line.on_click([ability] { boxes().Msg_effect.show_message(ability); });
    return line.bounds().bottom();
  };
  add_ability(0, Ability::hp, Effect::c_hp, std::move(hp));
  add_ability(1, Ability::atk, Effect::c_atk, std::to_string(atk));
  return add_ability(2, Ability::def, Effect::c_def, std::to_string(def));
}

}  // namespace tarnwick
