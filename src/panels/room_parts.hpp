#pragma once

#include <array>
#include <string>

#include "catalogue/cost.hpp"
#include "catalogue/effect.hpp"
#include "catalogue/place.hpp"
#include "shell/list.hpp"
#include "widgets/board.hpp"

// What the panels of rooms and items show alike.
namespace tarnwick {

constexpr double card_margin = 20;
constexpr int long_step = 5;  // the points that a double arrow moves

// Raising a value sounds like OK, and lowering it like Cancel.
constexpr Sud::Sound step_sound(int step) {
  return step > 0 ? Sud::ok_sound : Sud::cancel_sound;
}

// "B2-3-4": floor, column and row.
std::string place_name(Place place);

// A star with its number, and a name beside it that stops at the card's right margin. A name that the
// player has typed is `cut` there, and one of the game's own shrinks to fit.
void add_card_title(Board& card, Point position, int stars, std::string name,
                    Overflow overflow = Overflow::shrink);

// One of a board's rows, on its plate. Rows count from 1, and the first has its top left corner at `first`.
Group& add_row_plate(Board& board, Point first, int row);

// The socket that an item is shown in; for `eq` 0 it is empty.
void add_item_frame(Group& group, Point position, int eq);

struct Cost_look {
  double scale;   // of the resources' pictures
  Point spacing;  // from bone across to soul, and down to resentment
  double gap;     // between a picture and its amount
  const char* prefix;
  Text_format format;
};

// The texts of the three amounts, bone, soul and resentment, for rewriting them in place.
using Cost_texts = std::array<Text_field*, 3>;

// All three amounts, zeros too: bone and soul on one line, resentment under bone.
Cost_texts add_cost_block(Group& group, Point position, const Cost& cost, const Cost_look& look);
void rewrite_costs(const Cost_texts& texts, const Cost& cost, const Cost_look& look);

enum class Effect_source { room, placed_item, carried_item };

// A heading and, three to a line below it, a tile for each effect, which explains itself when clicked.
void add_effect_list(Board& card, double top, const std::string& heading, Effect_source source,
                     const List<Effect_amount>& effects);

// A dog's attack over its defence, each beside its icon.
void add_dog_points(Group& group, Point position, double line_height, int atk, int def);

}  // namespace tarnwick
