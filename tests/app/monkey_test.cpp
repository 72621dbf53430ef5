#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "menu/data.hpp"
#include "support/books.hpp"
#include "support/harness.hpp"
#include "support/scratch_folder.hpp"
#include "support/title_clicks.hpp"
#include "world/dungeon.hpp"

namespace tarnwick {
namespace {

// How many inputs each platform gets. A long run sets TARNWICK_MONKEY_INPUTS.
int inputs_per_platform() {
  const char* asked = std::getenv("TARNWICK_MONKEY_INPUTS");
  return asked != nullptr ? std::max(1, std::atoi(asked)) : 1500;
}

// A player with no idea what anything does and all the time in the world. It clicks what is shown, and
// now and then anywhere at all, drags, scrolls, types and leaves; when it has left, it comes back.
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
      press_play();
      outside_game_ = 0;
    }
    act();
    game_->tick(between(1, 6));
    if (game_running()) {
      if (auto books = books_balance(); !books) return books;
    }
    return every_new_save_loads();
  }

  std::string last_input() const { return input_; }

 private:
  static constexpr int patience = 60;  // inputs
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
    if (roll <= 70) {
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
  }

  std::mt19937_64 chance_;
  Platform platform_;
  std::filesystem::path saves_;
  std::optional<Harness> game_;
  std::map<int, std::filesystem::file_time_type> saved_;
  std::string input_;
  int outside_game_ = 0;
};

class Monkey_play : public testing::TestWithParam<Platform> {};

TEST_P(Monkey_play, breaks_nothing_and_every_save_loads_again) {
  const Scratch_folder saves;
  Monkey monkey(static_cast<std::uint64_t>(GetParam()) * 7919, GetParam(), saves.path());
  for (int input = 1; input <= inputs_per_platform(); ++input) {
    const auto well = monkey.step();
    ASSERT_TRUE(well) << "after input " << input << ": " << monkey.last_input();
  }
}

INSTANTIATE_TEST_SUITE_P(All_platforms, Monkey_play,
                         testing::Values(Platform::desktop, Platform::android, Platform::ios),
                         [](const auto& platform) {
                           return fmt::format("platform_{}", int(platform.param));
                         });

}  // namespace
}  // namespace tarnwick
