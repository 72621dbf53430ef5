// Which key of the language files fills which text.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "shell/catalogue_sizes.hpp"
#include "shell/lang.hpp"
#include "shell/main_state.hpp"
#include "shell/room_kind.hpp"

namespace tarnwick {
namespace {

// The order is that of the goals, as fill pushes the texts one after another.
constexpr std::array goal_keys{"REPUTATION",
                               "FORCE",
                               "ADV_KILL",
                               "ADV_ESCAPE",
                               "TRAPPING",
                               "DOGGY_DEAD",
                               "MONSTER_CREATE",
                               "BONE_COLLECT",
                               "SOUL_COLLECT",
                               "RESENTMENT_COLLECT",
                               "RESEARCH_POINT_COLLECT",
                               "FOOD_COLLECT",
                               "ROOM_BUILD"};
// Stops the build when a goal is added without its key.
static_assert(goal_keys.size() == Main::game_goal_num);

// By tutorial, from the first: how many pages it has, whose texts are `IDS_TEXT_NEW_n_1` onward.
constexpr std::array tutorial_pages{2, 4, 5, 4, 2, 2, 3, 3, 6, 6, 4, 7, 6, 3, 3, 4, 3, 2, 6, 5, 15, 4};
static_assert(tutorial_pages.size() == Main::tutorial_count);

// The rooms whose card carries a description: the rest are described by their effects.
constexpr std::array described_rooms{1,  2,  3,  4,  5,  6,  7,  8,  17, 18, 19, 29, 30, 31, 32, 33,
                                     34, 35, 36, 37, 38, 39, 40, 46, 47, 48, 49, 51, 52, 53, 54, 55,
                                     58, 59, 60, 62, 63, 64, 65, 66, 67, 68, 71, 72, 73, 74};

// Turns a field's name into its key: "text_require" gives "IDS_TEXT_REQUIRE". The letters pass as
// unsigned char because toupper is undefined for negative values.
std::string key_of(std::string field) {
  std::ranges::transform(field, field.begin(), [](unsigned char letter) { return std::toupper(letter); });
  return "IDS_" + field;
}

}  // namespace

void Lang::fill(const std::function<std::string(const std::string& key)>& look_up) {
// Expands to one assignment for each name in the included list. The key is made from the field's
// name, so renaming a field also changes the key it asks for.
#define TEXT(name) name = look_up(key_of(#name));
#include "shell/single_texts.inc"
#undef TEXT

  // Each list is named by its keys, so that a catalogue that outgrows its texts says which.
  const auto numbered = [&](std::string_view stem, int last, int first = 1) {
    // The list has its full length from the start, so entries before `first` stay empty and the
    // rest keep their own numbers.
    Texts texts = Texts(last).named(stem);
    for (int n = first; n <= last; ++n) texts[n] = look_up(fmt::format("IDS_TEXT_{}_{}", stem, n));
    return texts;
  };
  text_room_name_arr = numbered("ROOM_NAME", room_kind_count);
  text_eq_name_arr = numbered("EQ_NAME", item_count);
  text_adv_name_arr = numbered("ADV_NAME", profession_count);
  text_monster_name_arr = numbered("MONSTER_NAME", monster_kind_count);
  text_monster_talent_arr = numbered("MONSTER_TALENT", talent_count);
  text_monster_talent_effect_arr = numbered("MONSTER_TALENT_EFFECT", 21);
  text_research_arr = numbered("RESEARCH_NAME", room_research_count);
  text_research_upgrade_arr = numbered("RESEARCH_UPGRADE", upgrade_count);
  text_research_upgrade_dsc_arr = numbered("RESEARCH_UPGRADE_DSC", upgrade_count);
  text_terrain_name_arr = numbered("TERRAIN_NAME", 4);
  text_adv_force_arr = numbered("ADV_FORCE", 6);
  text_adv_level_arr = numbered("ADV_LEVEL", 6);
  // Starts at 2, so entry 1 stays empty and profession 2 still finds its text at 2.
  text_hint_pro_arr = numbered("HINT_PRO", profession_count, 2);
  text_notice_arr = numbered("NOTICE", 39);

  text_room_dsc_arr = Texts(room_kind_count).named("ROOM_n_DSC");  // of IDS_TEXT_ROOM_n_DSC
  for (int room : described_rooms)
    text_room_dsc_arr[room] = look_up(fmt::format("IDS_TEXT_ROOM_{}_DSC", room));

  // This list and the tutorials grow by pushing, and fill runs again for each language loaded.
  // Without the clearing, a second language would be added behind the first.
  text_goal_arr.clear();
  for (const char* goal : goal_keys) text_goal_arr.push(look_up(fmt::format("IDS_TEXT_{}", goal)));

  text_new_arr.clear();
  // The count before the push gives the tutorial's number: the first is NEW_1 with 2 pages, read
  // from IDS_TEXT_NEW_1_1 and IDS_TEXT_NEW_1_2.
  for (int pages : tutorial_pages)
    text_new_arr.push(numbered(fmt::format("NEW_{}", text_new_arr.count() + 1), pages));
}

}  // namespace tarnwick
