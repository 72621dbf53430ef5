#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/application.hpp"
#include "platform/stage.hpp"
#include "shell/main_state.hpp"

namespace tarnwick {

// So that the tests that run on several platforms and screens are named by them.
inline void PrintTo(Platform platform, std::ostream* out) {
  *out << "platform " << static_cast<int>(platform);
}
inline void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}
inline void PrintTo(const Point& point, std::ostream* out) {
  *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << "x" << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

class Canvas;

// One thing on the screen.
struct Shown {
  const Node* node;
  Rect area;     // on the screen
  Rect visible;  // the part of that which no mask hides
  std::string name;
  std::string picture;  // its file
  std::optional<std::string> text;
  bool clipped = false;  // the text overflows its field
};

// What has been started or opened since it was last asked for.
struct Heard {
  std::vector<std::string> sounds;  // "sud_ok"
  std::vector<std::string> links;
};

// The real game with no window or sound device, on a stepped clock. There is one at a time.
class Harness {
 public:
  struct Options {
    std::uint64_t seed = 1;
    Platform platform = Platform::desktop;
    Size screen{1280, 768};
    std::string locale = "en";
    std::filesystem::path saves;
  };

  explicit Harness(const Options& options);
  ~Harness();

  Application& application() { return *application_; }

  // With the timers and loads that fall between the ticks. Draws nothing.
  void tick(int count = 1);
  // Ticks until the title is up.
  void boot();

  // The centre of the topmost shown object with that display name or picture file.
  std::optional<Point> find(const std::string& target) const;

  // All input goes through ordinary hit testing.
  void click(Point point, Button button = Button::left);
  // As a hand clicks: the button comes up `ticks` ticks after it went down.
  void slow_click(Point point, int ticks);
  void drag(Point from, Point to);
  void wheel(int steps);
  void type(const std::string& text);
  void key(Key key);
  void activate(bool active);

  // From the bottom up. Groups are listed only if they have a name.
  std::vector<Shown> tree() const;
  Heard heard();
  // The music that is playing, or "", and the volumes of that and of the last effect, 0 to 1.
  const std::string& music() const;
  double music_volume() const;
  double effect_volume() const;
  bool exited() const;

  // Draws the screen, on a canvas the size of the window.
  Canvas& draw();
  void shot(const std::filesystem::path& file);

 private:
  class Stand_in;

  std::unique_ptr<Stand_in> host_;
  std::unique_ptr<Canvas> canvas_;
  Stage stage_;
  std::optional<Application> application_;
};

}  // namespace tarnwick
