#pragma once

// How many rows each catalogue has (rooms: `room_kind_count`). They sit below the catalogues because the
// texts and the pictures that go with the rows are read first, at start-up; each catalogue is held to its
// count, and a saved game's state tables have these lengths.
namespace tarnwick {

constexpr int item_count = 30;
constexpr int monster_kind_count = 28;
constexpr int talent_count = 47;
constexpr int profession_count = 14;  // of adventurers, the two dwarf kinds last
constexpr int room_research_count = 54;
constexpr int upgrade_count = 9;  // researches that have levels

}  // namespace tarnwick
