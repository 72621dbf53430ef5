#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/text_layout.hpp"
#include "support/harness.hpp"
#include "support/scratch_folder.hpp"

namespace tarnwick {

// For tests that play by clicks. A target is a display name or a picture's file.
class Screen_test : public testing::Test {
 protected:
  using Strings = std::vector<std::string>;

  // Starts the program, as far as the title. Launching again keeps the saved games.
  void launch(Harness::Options options = {});
  // Ends the program, as the player's Exit would.
  void quit() { game_.reset(); }
  // Launches, and goes straight into a new game, which is paused.
  void launch_game(Harness::Options options = {}, const New_game_settings& settings = without_tutorials());
  static New_game_settings without_tutorials() { return {.setting_newbie_hint_yn = false}; }

  Harness& game() { return *game_; }
  void tick(int count = 1) { game_->tick(count); }

  // Each lets a tick pass afterwards, and throws if the target is not on the screen.
  void click(const std::string& target, Button button = Button::left);
  void click_at(Point point);
  void click_text(const std::string& text);
  // 0 pauses.
  void set_speed(int speed);
  // Clicks through the tutorials that are up, and says how many pages that took.
  int read_tutorials();

  bool shows(const std::string& target) const { return game_->find(target).has_value(); }
  int count(const std::string& target) const;
  Rect area_of(const std::string& target) const;
  bool shows_text(const std::string& text) const;
  bool shows_text_starting(const std::string& start) const;
  Strings texts() const;
  // The texts that overflow their fields or the screen, that the font has no letters for, or that wrapping
  // ends with a line of one or two characters.
  Strings spoilt_texts() const;
  // The texts whose letters run past the board, button or plate that they stand on: the topmost picture or
  // shape beneath them, short of what covers the whole screen, that holds their first letter.
  Strings texts_off_their_boards() const;
  Strings sounds() { return game_->heard().sounds; }
  // How dark each cover over the whole screen is, from the bottom up: 0.4 is 40 % black.
  std::vector<double> covers() const;
  // Whether the click lays a cover of 40 % black of its own over what was shown.
  bool lays_dark_cover(const std::string& target);

  const std::filesystem::path& saves() const { return saves_.path(); }

 private:
  Scratch_folder saves_;
  std::optional<Harness> game_;
};

// Whether wrapping leaves one or two characters alone on a text's last line, which a reader takes for a
// mistake: "出）" under a line of its own.
bool leaves_a_line_alone(const Text_layout& layout);

// Where a shown text's letters lie on the screen, found in the pixels that its drawing paints: none if it
// paints none.
std::optional<Rect> drawn_letters(const Shown& text);

// For tests run in each language at both sizes: the narrowest screen and the one that the layout was drawn
// for, with a name such as "zh_TW_800x450".
using Language_and_size = std::tuple<const char*, Size>;
std::vector<Language_and_size> languages_and_sizes();
std::string language_and_size_name(const testing::TestParamInfo<Language_and_size>& info);

}  // namespace tarnwick
