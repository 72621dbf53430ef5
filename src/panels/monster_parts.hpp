#pragma once

#include <string>

#include "widgets/board.hpp"

// What the cards of monsters and of their kinds show alike.
namespace tarnwick {

// A picture and, `gap` to its right, a text level with it that keeps within `width` in all.
Group& add_icon_line(Group& group, Point position, const Picture& icon, double scale, std::string text,
                     Text_format format, double width);

// A kind's portrait in its frame, which is 80 units square.
void add_portrait(Group& group, Point position, int pic);

// A star and a name beside it, which stops at the card's right margin. A name that the player has typed
// is `cut` there, and one of the game's own shrinks to fit.
void add_monster_title(Board& card, Point position, int stars, std::string name, Overflow overflow);

// A heading and, in a line below it, hit points, attack and defence, each of which explains itself when
// clicked. Returns the bottom of the line.
double add_abilities(Board& card, double top, std::string hp, int atk, int def);

}  // namespace tarnwick
