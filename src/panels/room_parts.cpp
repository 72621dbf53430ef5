/*
 * Lays out the pieces that room and item panels share: titles, row plates, item sockets, costs,
 * effects and a dog's points. Icons with an amount come from one helper that returns both the
 * group and its text, so that an effect tile can take a name and a click, while a cost block hands
 * its texts out. Through those texts the costs can be updated later without building the block
 * again.
 */
#include "panels/room_parts.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "shell/pictures.hpp"
#include "shell/text.hpp"
#include "widgets/boxes.hpp"
#include "widgets/parts.hpp"

namespace tarnwick {
namespace {

struct Figure {
  Group& group;
  Text_field& text;
};

// An icon and, `gap` to its right, a text that is level with it.
Figure add_figure(Group& group, Point position, const Picture& icon, double scale, double gap,
                  std::string text, Text_format format) {
  Group& figure = group.add_group(position);
  const Rect face = figure.add_picture(icon, {}, scale).bounds();
  return {figure, figure.add_text(std::move(text), format,
                                  {.x = face.width + gap, .height = face.height, .middle = true})};
}

// Code 5 gives flo_effect05 for a room, adv_effect005 for a carried item and are_effect005 for a
// placed one.
std::string tile_name(Effect_source source, int code) {
  if (source == Effect_source::room) return fmt::format("flo_effect{:02}", code);
  return fmt::format("{}_effect{:03}", source == Effect_source::carried_item ? "adv" : "are", code);
}

void add_effect_tile(Group& group, Point position, Effect_source source, Effect_amount effect) {
  // Carried items take their codes from Carrier_effect, the others from Effect, so the picture and
  // the message must both follow this flag.
  const bool carried = source == Effect_source::carried_item;
  const int code = effect.code;
  const Picture& icon =
      carried ? Adv_Effect_pic::adv_effect_pic_arr.at(code) : Effect_pic::effect_pic_arr[code];
  Group& tile =
      add_figure(group, position, icon, 1, 0,
                 fmt::format("{}{}", effect.value, effect.is_percentage() ? "%" : ""), Text::textfo24_bla)
          .group;
  tile.set_name(tile_name(source, code));
  tile.on_click([carried, code] {
    Message_effect& box = boxes().Msg_effect;
    carried ? box.show_message(Carrier_effect{code}) : box.show_message(Effect{code});
  });
}

}  // namespace

std::string place_name(Place place) {
  return fmt::format("B{}-{}-{}", place.floor, place.x, place.y);
}

void add_card_title(Board& card, Point position, int stars, std::string name, Overflow overflow) {
  constexpr double gap = 6;
  const Rect star = add_star(card, position, stars).bounds();
  const double left = star.right() + gap;
  // On a card 300 wide with the star ending at 50, the name starts at 56 and has 300 - 20 - 56 =
  // 224, ending at 280.
  card.add_text(std::move(name), Text::textfo20_bla,
                {.x = left,
                 .y = star.y,
                 .width = card.face().width - card_margin - left,
                 .height = star.height,
                 .overflow = overflow,
                 .middle = true});
}

Group& add_row_plate(Board& board, Point first, int row) {
  constexpr double spacing = 65;
  // Row 1 lies at `first` itself, and row 3 is 130 below it.
  Group& plate = board.add_group(first + Point{0, (row - 1) * spacing});
  plate.add_picture(Other_pic::setup_pic);
  return plate;
}

void add_item_frame(Group& group, Point position, int eq) {
  const Point centre = group.add_picture(Other_pic::eq_under_pic, position).bounds().centre();
  if (eq != 0) group.add_picture(Equipment_pic::eq_pic_arr[eq]).centre_on(centre);
}

Cost_texts add_cost_block(Group& group, Point position, const Cost& cost, const Cost_look& look) {
  const auto add_amount = [&](Point offset, const Picture& icon, int amount) {
    return &add_figure(group, position + offset, icon, look.scale, look.gap,
                       look.prefix + std::to_string(amount), look.format)
                .text;
  };
  // rewrite_costs relies on this order of bone, soul, resentment. The pointers do not own the
  // texts.
  return {add_amount({}, Other_pic::bone_pic, cost.bone),
          add_amount({look.spacing.x, 0}, Other_pic::soul_pic, cost.soul),
          add_amount({0, look.spacing.y}, Other_pic::resentment_pic, cost.resentment)};
}

// Only the prefix of the look is read here; it has to be the one that the block was built with, or
// the amounts change their wording.
void rewrite_costs(const Cost_texts& texts, const Cost& cost, const Cost_look& look) {
  const std::array amounts{cost.bone, cost.soul, cost.resentment};
  for (std::size_t i = 0; i < texts.size(); ++i)
    texts.at(i)->set_text(look.prefix + std::to_string(amounts.at(i)));
}

void add_effect_list(Board& card, double top, const std::string& heading, Effect_source source,
                     const List<Effect_amount>& effects) {
  constexpr int columns = 3;
  constexpr double line_height = 38;
  const double width = card.face().width - 2 * card_margin;
  card.add_text("<" + heading + ">", Text::textfo20_bla,
                {.x = card_margin, .y = top, .width = width, .overflow = Overflow::shrink});
  // The layout counts from 0 and the list from 1, hence the + 1 when an effect is read. Without
  // effects the heading stands alone.
  for (int index = 0; index < effects.count(); ++index) {
    const int column = index % columns;
    const int line = index / columns + 1;
    add_effect_tile(card, {card_margin + column * std::floor(width / columns), top + line * line_height},
                    source, effects[index + 1]);
  }
}

void add_dog_points(Group& group, Point position, double line_height, int atk, int def) {
  const auto add_line = [&](double top, Effect effect, int points) {
    const Picture& icon = Effect_pic::effect_pic_arr[effect];
    // Shrinks an icon taller than the line but never enlarges one. With lines of 30, an icon 48
    // high is drawn at 0.625 and fills the line; one 24 high keeps its size and sits 3 down.
    const double size = std::min(icon.height(), line_height);
    add_figure(group, position + Point{0, top + (line_height - size) / 2}, icon, size / icon.height(), 4,
               std::to_string(points), Text::textfo20_bla);
  };
  add_line(0, Effect::c_atk, atk);
  add_line(line_height, Effect::c_def, def);
}

}  // namespace tarnwick
