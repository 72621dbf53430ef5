#include "app/reset.hpp"

#include <gmock/gmock.h>

#include "catalogue/equipment.hpp"
#include "research/research.hpp"
#include "shell/lang.hpp"
#include "support/fresh_game.hpp"
#include "world/adv.hpp"
#include "world/monster.hpp"

namespace tarnwick {
namespace {

using Reset = Fresh_game;

TEST_F(Reset, HarderGamesStartRicher) {
  for (const auto& [level, factor] : {std::pair{3, 1}, {4, 3}, {5, 6}, {6, 15}}) {
    start_new_game({.setting_adv_force = level});
    std::vector<int> amounts;
    for (int slot = 1; slot <= resource_count; ++slot) amounts.push_back(Main::get_r_value(Resource{slot}));
    EXPECT_THAT(amounts, testing::ElementsAre(9000 * factor, 6000 * factor, 400 * factor, 50, 150));
  }
  EXPECT_EQ(Main::adv_adj_num, 12);
}

TEST_F(Reset, AnotherLanguageRenamesTheCataloguesAndLeavesTheGameAlone) {
  Research::research(Research_sort::room, 1);
  Monster::get_monster_value(1);
  Lang::fill([](const std::string&) { return "new"; });
  init_vars_lang();

  EXPECT_THAT(
      (std::array{Room::area_arr.last().namee, Equipment::eq_arr.last().namee, Adv::adv_base_arr.last().namee,
                  Monster::monster_base_arr.last().namee, Monster::monster_talent_arr.last().namee,
                  Research::research_room_arr.last().namee, Research::research_monster_arr.last().namee,
                  Research::research_upgrade_arr.last().namee}),
      testing::Each("new"));
  EXPECT_TRUE(Room::area_stat_arr[Room_kind::ember_shrine].can_use);
  EXPECT_TRUE(Research::research_room_stat_arr[1].research_yn);
  EXPECT_EQ(Monster::monster_arr[1].namee, "IDS_TEXT_MONSTER_NAME_1");
}

}  // namespace
}  // namespace tarnwick
