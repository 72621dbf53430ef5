/*
 * Compares the catalogues with the count constants that other code relies on: a table must have
 * exactly the declared number of rows, and row n must carry the number n. Each case brings its own
 * way to read a row's number, so one loop can check tables of different types.
 */
#include "shell/catalogue_sizes.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "catalogue/equipment.hpp"
#include "catalogue/room.hpp"
#include "research/research.hpp"
#include "support/fresh_game.hpp"
#include "world/adv.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

using Catalogue_sizes = Fresh_game;

// A row added without its count, or a count raised without its row, is one of these.
TEST_F(Catalogue_sizes, each_catalogue_holds_a_row_for_every_number_and_no_more) {
  const struct {
    const char* catalogue;
    int rows;
    int count;
    // Gives the number found in row n. Items and upgrades hand back n itself, so for them the
    // count alone decides.
    std::function<int(int)> number_of_row;
  } cases[] = {
      {"rooms", Room::area_arr.count(), room_kind_count,
       [](int n) { return static_cast<int>(Room::area_arr[n].no); }},
      {"items", Equipment::eq_arr.count(), item_count, [](int n) { return n; }},
      {"monster kinds", Monster::monster_base_arr.count(), monster_kind_count,
       [](int n) { return Monster::monster_base_arr[n].sortt; }},
      {"talents", Monster::monster_talent_arr.count(), talent_count,
       [](int n) { return Monster::monster_talent_arr[n].no; }},
      {"professions", Adv::adv_base_arr.count(), profession_count,
       [](int n) { return Adv::adv_base_arr[n].pro; }},
      {"room researches", Research::research_room_arr.count(), room_research_count,
       [](int n) { return Research::research_room_arr[n].no; }},
      {"upgrades", Research::research_upgrade_arr.count(), upgrade_count, [](int n) { return n; }},
  };
  for (const auto& [catalogue, rows, count, number_of_row] : cases) {
    SCOPED_TRACE(catalogue);
    // A wrong count ends the whole test, so the catalogues listed after it are not looked at until
    // it is put right.
    ASSERT_EQ(rows, count);
    for (int n = 1; n <= rows; ++n) EXPECT_EQ(number_of_row(n), n);
  }
}

}  // namespace
}  // namespace tarnwick
