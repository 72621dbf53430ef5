#pragma once

namespace tarnwick {

// Starts a game as large as games get: 10 floors of 20 by 20 areas, with 999 monsters, 2,000 facilities and
// dogs, 500 adventurers, 11 workers and 50 orders that none of them can reach. `tenths` scales those five
// numbers, but not the grid. It is the same game each time, and its books balance.
//
// Like `start_new_game`, it leaves each text as its own key.
void start_late_game(int tenths = 10);

// Makes up for the adventurers who have died or left, with new ones all over the dungeon.
void refill_late_game();

}  // namespace tarnwick
