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

// A heading and, in a line below it, hit points, attack and defence, each of which explains itself when
// clicked. Returns the bottom of the line.
double add_abilities(Board& card, double top, std::string hp, int atk, int def);

}  // namespace tarnwick
