#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "build/placement.hpp"
#include "catalogue/effect.hpp"
#include "shell/lang.hpp"
#include "support/screen_test.hpp"
#include "widgets/boxes.hpp"
#include "world/monster.hpp"
#include "world/talent.hpp"

namespace tarnwick {
namespace {

using testing::IsEmpty;

// Every notice that the game can show keeps its words whole and on its board, in each language, on the
// narrowest screen and on the one that the layout was drawn for.
class Notice_texts : public Screen_test, public testing::WithParamInterface<Language_and_size> {
 protected:
  void SetUp() override {
    const auto [locale, screen] = GetParam();
    launch_game({.screen = screen, .locale = locale});
  }

  // Checks the notice that `show` puts up, and closes it.
  void check(const std::string& what, const std::function<void()>& show) {
    SCOPED_TRACE(what);
    show();
    tick(30);  // past whatever rises or fades in
    EXPECT_THAT(spoilt_texts(), IsEmpty());
    EXPECT_THAT(texts_off_their_boards(), IsEmpty());
    for (int boxes_up = 0; boxes_up < 20 && shows("btn_ok.png"); ++boxes_up) click("btn_ok.png");
  }
};

TEST_P(Notice_texts, EveryHintKeepsItsWordsOnItsBoard) {
  // The refusals and the hints share one list of numbered texts.
  for (const int code : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                         15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 30, 39, 40, 66}) {
    check(fmt::format("hint {}", code), [code] { boxes().Msg.show_message(Refusal{code}); });
  }
}

TEST_P(Notice_texts, EveryNotificationKeepsItsWordsOnItsBoard) {
  Lang::Texts news{Lang::text_hint_lack_food,
                   Lang::text_hint_adv_drop_item,
                   Lang::text_hint_eq_stolen,
                   Lang::text_hint_room_destroyed,
                   Lang::text_hint_resource,
                   Lang::text_goal_completed_dsc,
                   Lang::text_room_collapsed,
                   Lang::text_adv_wave,
                   Lang::text_dwarf_group,
                   Lang::text_dwarf_wave,
                   Lang::text_hint_creature_lvup,
                   Lang::text_hint_creature_lv_syn,
                   Lang::text_save_failed + "\ncreate the folder: Not a directory"};
  for (int pro = 2; pro <= Lang::text_hint_pro_arr.count(); ++pro) news.push(Lang::text_hint_pro_arr[pro]);
  for (const std::string& text : news) {
    check(text, [&text] { boxes().Msg_free.show_message(text, [] {}); });  // with the Go button
  }
}

TEST_P(Notice_texts, EveryExplanationKeepsItsWordsOnItsBoard) {
  for (int effect = 1; effect <= effect_count; ++effect) {
    check(fmt::format("effect {}", effect), [effect] { boxes().Msg_effect.show_message(Effect{effect}); });
  }
  for (int effect = 1; effect <= carrier_effect_count; ++effect) {
    check(fmt::format("carrier effect {}", effect),
          [effect] { boxes().Msg_effect.show_message(Carrier_effect{effect}); });
  }
  for (int ability = 1; ability <= 4; ++ability) {
    check(fmt::format("ability {}", ability),
          [ability] { boxes().Msg_effect.show_message(Ability{ability}); });
  }
  for (const db_monster_talent& talent : Monster::monster_talent_arr) {
    check(talent.namee, [&talent] { boxes().Msg_effect.show_message(talent); });
  }
}

// A long release's notes scroll in their field, but the field keeps to its board.
TEST_P(Notice_texts, EveryChangeNoteKeepsItsFieldOnItsBoard) {
  boxes().Msg_update.show_notes_since(0);
  tick(3);  // the file is read
  for (int note = 0; note < 20 && shows("btn_ok.png"); ++note) {
    SCOPED_TRACE(note);
    EXPECT_THAT(texts_off_their_boards(), IsEmpty());
    click("btn_ok.png");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, Notice_texts, testing::ValuesIn(languages_and_sizes()),
                         language_and_size_name);

}  // namespace
}  // namespace tarnwick
