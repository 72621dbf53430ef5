#pragma once

#include "world/monster.hpp"

// The five titles, each held by at most one monster: the last boss, and after it the four generals.
// A monster keeps its share of hit points through every change.
namespace tarnwick {

constexpr int last_boss_title = 1;
constexpr int title_count = 5;

// Null while the title is vacant.
db_monster* title_holder(int title);

// First takes away the title that the monster has, and this one from its holder.
void grant_title(db_monster& monster, int title);

// Disgrace costs more attack and defence than the title gave.
void clear_title(int title);

}  // namespace tarnwick
