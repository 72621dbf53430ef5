/*
 * Drives a whole game through its screen as a player would, and reads back what is shown. Clicks
 * and questions alike start from `tree()`, a fresh list of what is on the screen, in which later
 * entries lie over earlier ones. Each click is followed by a tick, so that a test sees its effect
 * at once. The rest looks for faults of layout, by comparing the painted letters with the boards
 * beneath them, and supplies the languages and screen sizes to try.
 */
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/shape.hpp"
#include "platform/text_field.hpp"
#include "shell/screen.hpp"
#include "support/screen_test.hpp"

namespace tarnwick {
namespace {

// Searches from the end, so that of several matches the one drawn last, on top, is found. If there
// is none it throws, which fails the test with the name of what was missing.
Shown topmost(const std::vector<Shown>& all, const std::string& what, auto matches) {
  const auto found = std::find_if(all.rbegin(), all.rend(), matches);
  if (found == all.rend()) throw std::runtime_error("not on the screen: " + what);
  return *found;
}

// Keeps only a reference to `target`, so the result must not outlive the string.
auto is(const std::string& target) {
  return [&target](const Shown& shown) { return shown.name == target || shown.picture == target; };
}

}  // namespace

void Screen_test::launch(Harness::Options options) {
  // Replaces whatever folder the caller's options named.
  options.saves = saves();
  game_.emplace(options);
  game_->boot();
}

void Screen_test::launch_game(Harness::Options options, const New_game_settings& settings) {
  launch(std::move(options));
  game_->application().start_new_game(settings);
  tick();
  game_->heard();
}

void Screen_test::click(const std::string& target, Button button) {
  // Aims at the centre of the part that can be seen, as the centre of the whole area may be
  // clipped away.
  game_->click(topmost(game_->tree(), target, is(target)).visible.centre(), button);
  tick();
}

void Screen_test::click_at(Point point) {
  game_->click(point);
  tick();
}

void Screen_test::click_text(const std::string& text) {
  click_at(
      topmost(game_->tree(), text, [&](const Shown& shown) { return shown.text == text; }).visible.centre());
}

// The board is split into three equal spots, for speeds 0 to 2, and the middle of one is clicked.
// On a board 300 wide, speed 1 lies at 300 * 1.5 / 3 = 150 from its left edge.
void Screen_test::set_speed(int speed) {
  const Rect spots = area_of("speed_board.jpg");
  click_at({spots.x + spots.width * (speed + 0.5) / 3, spots.centre().y});
}

int Screen_test::read_tutorials() {
  // A tutorial asked for comes on screen at the next tick, as does the one after it.
  int pages = 0;
  for (tick(); shows("tutorial"); ++pages) {
    click("devilking.png");
    // The second tick of the round, as `click` passes one itself. The next page must be up before
    // the loop looks for it.
    tick();
  }
  return pages;
}

int Screen_test::count(const std::string& target) const {
  return static_cast<int>(std::ranges::count_if(game_->tree(), is(target)));
}

// Throws if the target is not shown, where `count` would give 0.
Rect Screen_test::area_of(const std::string& target) const {
  return topmost(game_->tree(), target, is(target)).area;
}

bool Screen_test::shows_text(const std::string& text) const {
  return std::ranges::count(texts(), text) > 0;
}

bool Screen_test::shows_text_starting(const std::string& start) const {
  return std::ranges::any_of(texts(), [&](const std::string& text) { return text.starts_with(start); });
}

Screen_test::Strings Screen_test::texts() const {
  Strings all;
  for (const Shown& shown : game_->tree()) {
    if (shown.text) all.push_back(*shown.text);
  }
  return all;
}

// The alpha of each shape that fills the screen exactly, from the lowest to the topmost.
std::vector<double> Screen_test::covers() const {
  std::vector<double> shades;
  for (const Shown& shown : game_->tree()) {
    if (dynamic_cast<const Shape*>(shown.node) != nullptr && shown.area == screen_area())
      shades.push_back(shown.node->alpha());
  }
  return shades;
}

// True only if the click adds a single cover of alpha 0.4 above those already there, and leaves
// these unchanged.
bool Screen_test::lays_dark_cover(const std::string& target) {
  std::vector<double> expected = covers();
  expected.push_back(0.4);
  click(target);
  return covers() == expected;
}

Screen_test::Strings Screen_test::spoilt_texts() const {
  Strings spoilt;
  for (const Shown& shown : game_->tree()) {
    if (!shown.text) continue;
    // Only the left and right edges count, so a text above or below the screen is not reported for
    // that.
    const bool off_the_side = shown.area.x < 0 || shown.area.right() > screen_area().right();
    const Text_layout& layout = dynamic_cast<const Text_field&>(*shown.node).layout();
    if (shown.clipped || off_the_side || layout.lacks_glyphs() || leaves_a_line_alone(layout))
      spoilt.push_back(*shown.text);
  }
  return spoilt;
}

Screen_test::Strings Screen_test::texts_off_their_boards() const {
  const std::vector<Shown> all = game_->tree();
  const Rect screen = screen_area();
  // Whatever spans the full width or height of the screen is taken for scenery and not for a
  // board.
  const auto is_ground = [&](const Shown& shown) {
    const bool drawn = !shown.picture.empty() || dynamic_cast<const Shape*>(shown.node) != nullptr;
    return drawn && shown.area.width < screen.width && shown.area.height < screen.height;
  };
  Strings off;
  for (auto text = all.begin(); text != all.end(); ++text) {
    if (!text->text || text->text->empty() || text->area.width <= 0) continue;
    const std::optional<Rect> letters = drawn_letters(*text);
    if (!letters) continue;
    const Rect& ink = *letters;
    // One pixel inside the top left corner of the letters, so that a text flush with the edge of
    // its board still finds it.
    const Point first{ink.x + 1, ink.y + 1};
    // Goes back from the entry just before the text, so the first hit is the nearest ground
    // beneath it. A text with no such ground is not judged.
    const auto ground = std::find_if(std::make_reverse_iterator(text), all.rend(), [&](const Shown& shown) {
      return is_ground(shown) && shown.area.contains(first);
    });
    if (ground == all.rend()) continue;
    constexpr double slack = 0.5;  // of rounding
    const Rect& board = ground->area;
    // The board already contains the top left of the letters, so only the right and bottom can run
    // over. If the board ends at 110, letters that end at 110.4 pass and those at 110.6 are
    // reported.
    if (ink.right() > board.right() + slack || ink.bottom() > board.bottom() + slack) {
      off.push_back(fmt::format("{} (runs {:.0f} right, {:.0f} down past {} at {:.0f},{:.0f} {:.0f}x{:.0f})",
                                *text->text, std::max(0.0, ink.right() - board.right()),
                                std::max(0.0, ink.bottom() - board.bottom()),
                                ground->picture.empty() ? ground->name : ground->picture, board.x, board.y,
                                board.width, board.height));
    }
  }
  return off;
}

// True if wrapping leaves just one or two characters on the last line; a length of 0 does not
// count.
bool leaves_a_line_alone(const Text_layout& layout) {
  const int last_line = layout.wrapped_last_line_length();
  return last_line > 0 && last_line <= 2;
}

std::optional<Rect> drawn_letters(const Shown& text) {
  const auto& field = dynamic_cast<const Text_field&>(*text.node);
  // Paints the text at the size it has on screen, so that a pixel of the picture is one of the
  // screen and can be added to the area's corner. A field 100 wide shown 150 wide is painted at
  // 1.5.
  const double scale = text.area.width / field.own_bounds().width;
  const Picture& painted = field.painted(scale);
  if (!painted) return std::nullopt;
  const Pixels& pixels = *painted.pixels();
  // The bounds start inside out, so the first visible pixel sets all four. If there is none,
  // `right` stays at -1 and nothing is returned.
  int left = pixels.size.width;
  int right = -1;
  int top = pixels.size.height;
  int bottom = -1;
  for (int y = 0; y < pixels.size.height; ++y) {
    for (int x = 0; x < pixels.size.width; ++x) {
      // The top byte is the alpha: even the faintest edge of a letter counts as ink.
      if ((pixels.values[static_cast<std::size_t>(y) * pixels.size.width + x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  // Both ends are inclusive, hence the 1: pixels 3 to 7 are 5 wide.
  return Rect{text.area.x + left, text.area.y + top, 1.0 + right - left, 1.0 + bottom - top};
}

std::vector<Language_and_size> languages_and_sizes() {
  std::vector<Language_and_size> cases;
  for (const char* locale : {"en", "zh-TW", "zh-CN"}) {
    for (const Size screen : {Size{800, 450}, Size{1280, 768}}) cases.emplace_back(locale, screen);
  }
  return cases;
}

std::string language_and_size_name(const testing::TestParamInfo<Language_and_size>& info) {
  const auto& [locale, screen] = info.param;
  std::string name = fmt::format("{}_{}x{}", locale, screen.width, screen.height);
  // GoogleTest allows only letters, digits and underscores in such names, so "zh-TW" at 800 by 450
  // becomes "zh_TW_800x450".
  std::ranges::replace(name, '-', '_');
  return name;
}

}  // namespace tarnwick
