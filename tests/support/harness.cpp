/*
 * Runs the game's application against a host that records what it is asked for instead of doing
 * it. Input goes to the stage and is followed by a sweep, a tick runs the loads before the tick
 * itself, and the screen is read back by walking the node tree or by drawing it. The random
 * generator, the storage folder and the Main values are shared by the whole process, so the
 * constructor sets them before it creates the application.
 */
#include "support/harness.hpp"

#include "platform/canvas.hpp"
#include "platform/clock.hpp"
#include "platform/host.hpp"
#include "platform/random.hpp"
#include "platform/storage.hpp"

// The font library keeps what it has read until the process ends, which the leak checker would report
// after every test that lays out a text.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  // The leak checker's runtime finds this function by its exact name, which is why it has C
  // linkage and stands outside the namespace.
  return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  // Without this the checker prints a table of the suppressions it has used when the process ends.
  return "print_suppressions=0";
}

namespace tarnwick {
namespace {

// Goes depth first, a parent ahead of its children, which gives the bottom-up order that find
// relies on. `window` is a copy, so a mask narrows it for the nodes below and not for the siblings
// that follow.
void list_shown(const Node& node, const Transform& place, Rect window, std::vector<Shown>& all) {
  const Rect area = place(node.own_bounds());
  // The children of a hidden or wholly covered node are not visited either.
  if (!node.visible() || !area.overlaps(window)) return;

  Shown shown{.node = &node, .area = area, .visible = area.cut_to(window), .name = node.name()};
  if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node))
    shown.picture = bitmap->picture().pixels()->file;
  if (const auto* field = dynamic_cast<const Text_field*>(&node)) {
    shown.text = field->text();
    shown.clipped = field->clipped();
  }

  const auto* group = dynamic_cast<const Group*>(&node);
  if (group == nullptr || !shown.name.empty()) all.push_back(shown);
  if (group == nullptr) return;
  // Masks add up on the way down: one that spans 100 to 300 inside a window of 0 to 200 leaves 100
  // to 200 for its children.
  if (group->mask()) window = shown.visible;
  for (const auto& child : group->children()) list_shown(*child, place(child->transform()), window, all);
}

}  // namespace

// A machine that only takes notes.
class Harness::Stand_in : public Host, private Speaker {
 public:
  explicit Stand_in(const Options& options) : screen_(options.screen), locale_(options.locale) {}

  Size window;
  Heard heard;
  std::string music;
  double music_volume = 0;
  double effect_volume = 0;

 private:
  // With no size asked for, the window fills the screen given in the options.
  Size set_window(std::optional<Size> size) override { return window = size.value_or(screen_); }
  void set_scaling_window(Size layout) override { window = layout; }
  Speaker& speaker() override { return *this; }
  std::string system_language() const override { return language_code(locale_); }
  void open_link(const std::string& address) override { heard.links.push_back(address); }
  void keep_awake() override {}

  Voice play_effect(const std::string& asset, double volume) override {
    heard.sounds.push_back(asset);
    effect_volume = volume;
    return no_voice;
  }
  // Music is noted twice: as a sound that heard() hands over once, and as the current piece, which
  // stays until it is stopped or replaced.
  void play_music(const std::string& asset) override { heard.sounds.push_back(music = asset); }
  void stop_music() override { music.clear(); }
  void set_music_volume(double volume) override { music_volume = volume; }

  Size screen_;
  std::string locale_;
};

Harness::Harness(const Options& options) : host_(std::make_unique<Stand_in>(options)) {
  seed_random(options.seed);
  set_storage_folder(options.saves);
  Main::platform = options.platform;

  // What lasts for a run of the program, as it is at launch.
  Main::last_version_num_1 = 1;
  Main::last_version_num_2 = Main::last_version_num_3 = 0;
  Main::highest_reputation = Main::highest_force = 0;
  Main::screen_size = Main::full_screen_size;

  // Created last, so that its constructor already finds the seed, the folder and the values above
  // in place.
  application_.emplace();
}

// Defined here because the unique pointers need Stand_in and Canvas to be complete types when they
// delete them. Members go in reverse order, so the application is destroyed while the stage and
// the host still exist.
Harness::~Harness() = default;

void Harness::tick(int count) {
  // Exit is checked before each round: if the game quits during the third of ten, the other seven
  // are not run.
  for (int i = 0; i < count && !exited(); ++i) {
    run_loads();
    run_tick();
    stage_.sweep();
  }
}

void Harness::boot() {
  while (!application_->booted()) tick();
}

std::optional<Point> Harness::find(const std::string& target) const {
  std::optional<Point> topmost;
  for (const Shown& shown : tree()) {
    // Later matches lie higher and replace earlier ones. The centre is that of the visible part,
    // so a click lands where the object shows: if a mask leaves only the left 40 of a width of
    // 100, the point is 20 from the left edge.
    if (shown.name == target || shown.picture == target) topmost = shown.visible.centre();
  }
  return topmost;
}

void Harness::click(Point point, Button button) {
  stage_.press(point, button);
  stage_.sweep();
  stage_.release(point, button);
  stage_.sweep();
}

void Harness::slow_click(Point point, int ticks) {
  stage_.press(point, Button::left);
  stage_.sweep();
  tick(ticks);
  stage_.release(point, Button::left);
  stage_.sweep();
}

// The stage is told only of the two ends, with no movement and no tick between them.
void Harness::drag(Point from, Point to) {
  stage_.press(from, Button::left);
  stage_.sweep();
  stage_.release(to, Button::left);
  stage_.sweep();
}

void Harness::wheel(int steps) {
  stage_.turn_wheel(steps);
  stage_.sweep();
}

void Harness::type(const std::string& text) {
  stage_.type(text);
  stage_.sweep();
}

void Harness::key(Key key) {
  stage_.press_key(key);
  stage_.sweep();
}

void Harness::activate(bool active) {
  stage_.activation_changed(active);
  stage_.sweep();
}

std::vector<Shown> Harness::tree() const {
  std::vector<Shown> all;
  list_shown(stage().root(), {}, Rect::of(stage_.size()), all);
  return all;
}

Heard Harness::heard() {
  // Empties the record as it is taken, so a second call straight afterwards returns two empty
  // lists.
  return std::exchange(host_->heard, {});
}

const std::string& Harness::music() const {
  return host_->music;
}

double Harness::music_volume() const {
  return host_->music_volume;
}

double Harness::effect_volume() const {
  return host_->effect_volume;
}

bool Harness::exited() const {
  return host_->exiting();
}

Canvas& Harness::draw() {
  // The canvas is reused until the window changes size. A reference returned earlier is then no
  // longer valid, and at the same size it shows the newest drawing.
  if (!canvas_ || canvas_->size() != host_->window) canvas_ = std::make_unique<Canvas>(host_->window);
  stage_.draw(*canvas_);
  return *canvas_;
}

void Harness::shot(const std::filesystem::path& file) {
  draw().save_png(file);
}

}  // namespace tarnwick
