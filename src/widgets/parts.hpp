#pragma once

#include <string>

#include "platform/group.hpp"
#include "shell/room_kind.hpp"

// Small things that many screens show alike.
namespace tarnwick {

// 99999, 123K, 45M: always rounded down.
std::string short_number(int value);

// A star with a number on it, 30 units across.
Group& add_star(Group& group, Point position, int stars);

// A tick box with a label beside it, as one row that takes clicks.
Group& add_choice(Group& group, Point position, std::string label, bool ticked, Action chosen);

// A dark patch behind the group's other children, for white text to stand out on.
void add_inlay(Group& group, const Rect& area);

// A room as lists and cards show it: its still picture on soil.
Group& add_room_picture(Group& group, Point position, Room_kind kind, double scale = 1);

}  // namespace tarnwick
