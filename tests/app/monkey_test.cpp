#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "menu/data.hpp"
#include "shell/lang.hpp"
#include "shell/screen.hpp"
#include "support/books.hpp"
#include "support/harness.hpp"
#include "support/scratch_folder.hpp"
#include "support/title_clicks.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

// How many inputs each platform gets. A long run sets TARNWICK_MONKEY_INPUTS, and may set
// TARNWICK_MONKEY_SEED to play other games than the ones that CI plays.
int inputs_per_platform() {
  const char* asked = std::getenv("TARNWICK_MONKEY_INPUTS");
  return asked != nullptr ? std::max(1, std::atoi(asked)) : 1500;
}

std::uint64_t seed_for(Platform platform) {
  const char* asked = std::getenv("TARNWICK_MONKEY_SEED");
  const std::uint64_t seed = asked != nullptr ? std::strtoull(asked, nullptr, 10) : 7919;
  return static_cast<std::uint64_t>(platform) * seed;
}

// What the monkey has reached, so that a run shows it did more than sit in a paused game.
struct Tally {
  int launches = 0;
  int new_games = 0;
  int saves = 0;  // of games that loaded again
  int loads = 0;
  int resizes = 0;
  int language_changes = 0;
  int inputs_in_game = 0;
  int inputs_while_running = 0;  // in a game that was not paused
};

// A player with no idea what anything does and all the time in the world. It clicks what is shown, and
// now and then anywhere at all, drags, scrolls, types and leaves; when it has left, it comes back. Now and
// then it goes through the menu on an errand: to save, to load, or to change the window or the language.
class Monkey {
 public:
  Monkey(std::uint64_t seed, Platform platform, const std::filesystem::path& saves)
      : chance_(seed), platform_(platform), saves_(saves) {
    launch();
  }

  // One input, and the ticks after it. Returns what went wrong, if anything.
  testing::AssertionResult step() {
    if (game_->exited()) launch();
    // The wizard defeats it: after a while it is shown the way into a game.
    outside_game_ = game_running() ? 0 : outside_game_ + 1;
    if (outside_game_ > patience) {
      launch();
      click_into_new_game(*game_, {.setting_newbie_hint_yn = between(0, 1) == 1});
      ++tally_.new_games;
      press_play();
      outside_game_ = 0;
    }
    // Nor does it sit for ever in a paused game.
    paused_for_ = game_running() && !Main::speed_run_yn ? paused_for_ + 1 : 0;
    if (paused_for_ > patience / 3) {
      clear_the_way();
      press_play();
    }

    const Size screen{Main::s_width, Main::s_height};
    const Language language = Lang::which_lang;
    act();
    game_->tick(between(1, 6));
    if (!game_->exited()) {
      tally_.resizes += screen.width != Main::s_width || screen.height != Main::s_height ? 1 : 0;
      tally_.language_changes += language != Lang::which_lang ? 1 : 0;
    }
    if (game_running()) {
      ++tally_.inputs_in_game;
      tally_.inputs_while_running += Main::speed_run_yn ? 1 : 0;
      if (auto books = books_balance(); !books) return books;
    }
    return every_new_save_loads();
  }

  std::string last_input() const { return input_; }
  const Tally& tally() const { return tally_; }

 private:
  static constexpr int patience = 60;      // inputs
  static constexpr int cover_ticks = 102;  // for a loaded game to come up
  static constexpr std::array<Size, 4> screens{{{800, 450}, {800, 600}, {1280, 768}, {1920, 1080}}};
  static constexpr std::array<const char*, 5> locales{"en", "zh-TW", "zh-CN", "fr", ""};
  static constexpr std::array<const char*, 6> typed{
      "Grimsby", "龍王", "  ", "<b>&amp;</b>%s{}", "A name far too long to fit in any field at all, surely",
      "🦇"};

  int between(int low, int high) { return std::uniform_int_distribution(low, high)(chance_); }
  template <class T, std::size_t count>
  const T& any_of(const std::array<T, count>& choices) {
    return choices[static_cast<std::size_t>(between(0, static_cast<int>(count) - 1))];
  }

  Point anywhere() {
    const Size size = stage().size();
    return {std::uniform_real_distribution(0.0, static_cast<double>(size.width))(chance_),
            std::uniform_real_distribution(0.0, static_cast<double>(size.height))(chance_)};
  }

  // The middle of something shown, as a player would aim; or, one time in eight, anywhere.
  Point target() {
    const auto shown = game_->tree();
    if (shown.empty() || between(1, 8) == 1) return anywhere();
    return shown[static_cast<std::size_t>(between(0, static_cast<int>(shown.size()) - 1))].visible.centre();
  }

  void act() {
    const int roll = between(1, 100);
    if (roll <= 4) {
      run_errand();
    } else if (roll <= 70) {
      const Point point = target();
      input_ = fmt::format("click {:.0f} {:.0f}", point.x, point.y);
      game_->click(point);
    } else if (roll <= 75) {
      const Point point = target();
      input_ = fmt::format("right-click {:.0f} {:.0f}", point.x, point.y);
      game_->click(point, Button::right);
    } else if (roll <= 83) {
      const Point from = target();
      const Point to = anywhere();
      input_ = fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
      game_->drag(from, to);
    } else if (roll <= 87) {
      const int steps = between(-3, 3);
      input_ = fmt::format("wheel {}", steps);
      game_->wheel(steps);
    } else if (roll <= 91) {
      input_ = std::string("type ") + any_of(typed);
      game_->type(input_.substr(5));
    } else if (roll <= 94) {
      input_ = "key enter";
      game_->key(Key::enter);
    } else if (roll <= 96) {
      input_ = "key back";
      game_->key(Key::back);
    } else if (roll <= 98) {
      input_ = "deactivate, activate";
      game_->activate(false);
      game_->tick(between(1, 30));
      game_->activate(true);
    } else {
      const int ticks = between(24, 24 * 60);
      input_ = fmt::format("tick {}", ticks);
      game_->tick(ticks);
    }
  }

  // Clicks the target if it is shown, and lets a tick pass.
  bool press(const std::string& target) {
    const auto place = game_->find(target);
    if (place) game_->click(*place);
    game_->tick();
    return place.has_value();
  }

  // Closes what panels and pages are open, as a player would before going to the menu.
  void clear_the_way() {
    static constexpr std::array<const char*, 4> closers{"btn_cancel.png", "btn_return.jpg", "btn_ok.png",
                                                        "devilking.png"};
    for (int tries = 0; tries < 8; ++tries) {
      const auto closer = std::ranges::find_if(closers, [this](const char* target) { return press(target); });
      if (closer == closers.end()) return;
    }
  }

  // Each stops at the first thing that is not on the screen, as when a panel is in the way.
  void run_errand() {
    clear_the_way();
    const int slot = between(0, Data::slot_count - 1);
    switch (between(1, 4)) {
      case 1:
        input_ = fmt::format("save in slot {}", slot);
        if (press("btn_menu.jpg") && press("btn_save.jpg")) press(fmt::format("data{}", slot));
        break;
      case 2: {
        input_ = fmt::format("load slot {}", slot);
        const bool saved = Data::savedata_arr.at(slot).status == Slot_status::saved;
        const bool listed = game_running() ? press("btn_menu.jpg") && press("btn_load.jpg") : press("btn_2");
        if (!listed || !press(fmt::format("data{}", slot))) break;
        game_->tick(cover_ticks);
        tally_.loads += saved && game_running() && !game_->find("data1") ? 1 : 0;
        break;
      }
      case 3: {
        const int size = between(1, static_cast<int>(window_sizes.size()) + 1);
        input_ = fmt::format("window size {}", size);
        if (press("btn_menu.jpg") && press("btn_video.jpg")) press(fmt::format("size{:02}", size));
        break;
      }
      default: {
        const int language = between(1, static_cast<int>(offered_languages.size()));
        input_ = fmt::format("language {}", language);
        if (press("btn_menu.jpg") && press("btn_lang.jpg")) press(fmt::format("lang_{}", language));
        break;
      }
    }
  }

  // The middle of the three speed buttons: a new game starts paused.
  void press_play() {
    for (const Shown& shown : game_->tree()) {
      if (shown.picture == "speed_board.jpg") game_->click(shown.visible.centre());
    }
  }

  // On the title and in the wizard there is no dungeon yet.
  bool game_running() const { return !game_->exited() && !Dungeon::dungeon_arr.empty(); }

  // Whatever the game has saved must load again.
  testing::AssertionResult every_new_save_loads() {
    for (int slot = 0; slot < Data::slot_count; ++slot) {
      const auto file = saves_ / fmt::format("tarnwick_s_{}.json.zst", slot);
      std::error_code unreadable;
      const auto written = std::filesystem::last_write_time(file, unreadable);
      if (unreadable || saved_[slot] == written) continue;
      saved_[slot] = written;
      if (!Data::check_slot(slot)) return testing::AssertionFailure() << "slot " << slot << " does not load";
      ++tally_.saves;
    }
    return testing::AssertionSuccess();
  }

  void launch() {
    game_.reset();
    const Harness::Options options{
        .seed = chance_(),
        .platform = platform_,
        .screen = any_of(screens),
        .locale = any_of(locales),
        .saves = saves_,
    };
    game_.emplace(options);
    game_->boot();
    ++tally_.launches;
  }

  std::mt19937_64 chance_;
  Platform platform_;
  std::filesystem::path saves_;
  std::optional<Harness> game_;
  std::map<int, std::filesystem::file_time_type> saved_;
  std::string input_;
  int outside_game_ = 0;
  int paused_for_ = 0;
  Tally tally_;
};

class Monkey_play : public testing::TestWithParam<Platform> {};

TEST_P(Monkey_play, breaks_nothing_and_every_save_loads_again) {
  const Scratch_folder saves;
  Monkey monkey(seed_for(GetParam()), GetParam(), saves.path());
  const int inputs = inputs_per_platform();
  for (int input = 1; input <= inputs; ++input) {
    const auto well = monkey.step();
    ASSERT_TRUE(well) << "after input " << input << ": " << monkey.last_input();
  }

  const Tally& tally = monkey.tally();
  RecordProperty("inputs", inputs);
  RecordProperty("saves", tally.saves);
  RecordProperty("loads", tally.loads);
  RecordProperty("resizes", tally.resizes);
  RecordProperty("language_changes", tally.language_changes);
  std::cout << fmt::format(
      "{} inputs: {} launches, {} new games, {} saves, {} loads, {} resizes, {} changes of language; "
      "{} inputs in a game, {} of them while it ran\n",
      inputs, tally.launches, tally.new_games, tally.saves, tally.loads, tally.resizes,
      tally.language_changes, tally.inputs_in_game, tally.inputs_while_running);
  // It must have got about, or it proves little.
  EXPECT_GT(tally.saves, 0);
  EXPECT_GT(tally.loads, 0);
  EXPECT_GT(tally.language_changes, 0);
  if (GetParam() == Platform::desktop) {
    EXPECT_GT(tally.resizes, 0);
  }
  EXPECT_GT(tally.inputs_while_running, tally.inputs_in_game / 2);
}

INSTANTIATE_TEST_SUITE_P(All_platforms, Monkey_play,
                         testing::Values(Platform::desktop, Platform::android, Platform::ios),
                         [](const auto& platform) {
                           return fmt::format("platform_{}", int(platform.param));
                         });

}  // namespace
}  // namespace tarnwick
