#pragma once

#include "platform/group.hpp"
#include "shell/main_state.hpp"

// How goals are shown before and during a game: as black bars in orange frames.
namespace tarnwick {

constexpr Rect goal_line{0, 0, 330, 40};
constexpr Colour goal_frame_colour = 0xFF9900;

// A blank bar, as high as a goal line.
Group& add_goal_bar(Group& group, Point position, double width);

// Puts a goal's picture and its name in the first two cells of a bar, and gives the name.
Text_field& add_goal_name(Group& bar, Goal goal);

// A goal's picture, its name and an amount, in three cells, which are empty for no goal.
Group& add_goal_line(Group& group, Point position, Goal goal, int amount);

}  // namespace tarnwick
