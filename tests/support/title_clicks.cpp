/*
 * Plays the way from the title into a new or a saved game by looking each control up on the screen
 * and clicking it. Every lookup goes through place_of, which throws if the target is missing, so a
 * page that did not open stops the run at the next click. The clicks must keep the order of the
 * wizard's pages, with ticks between them where a cover or the story needs time.
 */
#include "support/title_clicks.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "title/goal_picker.hpp"

namespace tarnwick {
namespace {

constexpr int cover_ticks = 100;
constexpr int skipped_story_ticks = 20;

Point place_of(const Harness& game, const std::string& target) {
  const auto place = game.find(target);
  if (!place) throw std::runtime_error("not on the screen: " + target);
  return *place;
}

void click(Harness& game, const std::string& target) {
  game.click(place_of(game, target));
}

// The sign picks the arrow and the size gives the count: -2 clicks "adj_minu_" twice, and 0 clicks
// nothing.
void adjust(Harness& game, const std::string& control, int clicks) {
  for (int i = 0; i < std::abs(clicks); ++i) click(game, (clicks > 0 ? "adj_add_" : "adj_minu_") + control);
}

// Drags the entry as near to the top of its list as it will go.
void choose_entry(Harness& game, const std::string& list, int number) {
  const Point top = place_of(game, list + "_01");
  // Entry 3 asks for a drag of 80 units up, entry 1 for none. The list may stop short of that, so
  // the click below looks the entry up again where it came to rest.
  if (number > 1) game.drag(top, top - Point{0, 40.0 * (number - 1)});
  click(game, fmt::format("{}_{:02}", list, number));
}

void choose_goals(Harness& game, const New_game_settings& settings) {
  // All go first, since no two slots may hold the same type.
  for (int slot = 1; slot <= goal_slot_count; ++slot) click(game, fmt::format("clear_{}", slot));
  for (int slot = 1; slot <= goal_slot_count; ++slot) {
    const Goal goal = settings.setting_game_goal_arr[slot];
    if (goal == Goal::none) continue;
    const auto& amounts = Open_setting_3_goal::amount_arr;
    const auto amount = std::ranges::find(amounts, settings.setting_game_goal_num_arr[slot]);
    click(game, fmt::format("setup_{}", slot));
    choose_entry(game, "goal", static_cast<int>(goal));
    // Entries are named from 1 but positions start at 0: the first amount is "num_01".
    choose_entry(game, "num", static_cast<int>(amount - amounts.begin()) + 1);
    click(game, "btn_ok.png");
  }
}

}  // namespace

void click_into_new_game(Harness& game, const New_game_settings& settings) {
  // Default settings stand for what the wizard shows at first, so that only the differences need
  // clicks.
  const New_game_settings first;
  click(game, "btn_1");
  adjust(game, "width", settings.setting_dungeon_width - first.setting_dungeon_width);
  adjust(game, "height", settings.setting_dungeon_height - first.setting_dungeon_height);
  adjust(game, "adv_force", settings.setting_adv_force - first.setting_adv_force);
  adjust(game, "adv_level", settings.setting_adv_level - first.setting_adv_level);
  click(game, "btn_ok.png");

  // One click moves a share by 5 points, so 25 to 35 takes two. setting_terrain_2 gets no clicks,
  // as it takes what the other three leave.
  adjust(game, "terrain_a", (settings.setting_terrain_1 - first.setting_terrain_1) / 5);
  adjust(game, "terrain_b", (settings.setting_terrain_3 - first.setting_terrain_3) / 5);
  adjust(game, "terrain_c", (settings.setting_terrain_4 - first.setting_terrain_4) / 5);
  if (!settings.setting_newbie_hint_yn) click(game, "btn_newbie.jpg");
  click(game, "btn_ok.png");

  choose_goals(game, settings);
  click(game, "btn_ok.png");
  game.tick(cover_ticks);
  click(game, "arrow_right.jpg");
  game.tick(skipped_story_ticks + 1);
}

void click_into_saved_game(Harness& game, int slot) {
  click(game, "btn_2");
  click(game, fmt::format("data{}", slot));
  game.tick(cover_ticks + 2);  // and its language is loaded
}

}  // namespace tarnwick
