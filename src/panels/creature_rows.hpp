#pragma once

#include <string>
#include <vector>

#include "panels/ruled_list.hpp"

// What the lists of monsters share: the roster's, and the synthesis panel's.
namespace tarnwick {

struct db_monster;

constexpr int creature_badge_column = 1;  // a title's badge
constexpr int creature_area_column = 6;   // where the monster stands

// The number, the badge, the star, the portrait and the name, the level, the hit points and the place, under
// headers that are not translated. The name takes `name_width`; `more` follow the place.
std::vector<Ruled_list::Column> creature_columns(std::string area_header, double name_width,
                                                 std::vector<Ruled_list::Column> more = {});

// Orange while the monster lives, and grey while it waits to be revived.
Text_format creature_format(const db_monster& monster);

// Fills every column but the place for monster `index`. Returns the group of its badge, which is empty
// while it has no title.
Group& add_creature_cells(const Ruled_list& list, Group& row, int index);

}  // namespace tarnwick
