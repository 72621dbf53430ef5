/*
 * Opens an SDL window and runs the game loop in it: a pass hands the waiting events to the stage,
 * gives loading a turn, runs a tick if one is due, and draws if the stage asks for it. Mouse
 * positions and the typing area go through one transform between window and layout, worked out
 * from the present window size. SDL's own lifetime is tied to Video, which has to outlast the
 * canvas made on its window. The remaining methods carry out requests about window size, language,
 * links and the screen saver.
 */
#include "platform/window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/owned.hpp"
#include "platform/tick_schedule.hpp"

namespace tarnwick {
namespace {

using std::chrono::steady_clock;

constexpr int steps_per_notch = 3;  // of the wheel, as desktops scroll lines

// Keys that write text yield nothing here, since what they type arrives as SDL_TEXTINPUT.
std::optional<Key> key_of(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::back;
    case SDLK_BACKSPACE: return Key::backspace;
    case SDLK_DELETE: return Key::del;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_HOME: return Key::home;
    case SDLK_END: return Key::end;
    case SDLK_PAGEUP: return Key::page_up;
    case SDLK_PAGEDOWN: return Key::page_down;
    default: return std::nullopt;
  }
}

// Serves both presses and releases, told apart by the event's state. Other buttons, such as the
// middle one, are dropped.
void pass_button(const SDL_MouseButtonEvent& event, Point point, Stage& stage) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  const Button button = event.button == SDL_BUTTON_LEFT ? Button::left : Button::right;
  event.state == SDL_PRESSED ? stage.press(point, button) : stage.release(point, button);
}

// Left to itself, SDL falls back on a driver that shows nothing. That is fine only if it was asked for.
bool has_display() {
  // SDL_Init must have succeeded before this: until then the driver name is null, and a
  // string_view must not be built from null.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || (driver != "offscreen" && driver != "dummy");
}

// The mode starts zeroed, so a failed query gives 0 by 0 instead of stray numbers.
Size screen_size(int display) {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(std::max(0, display), &mode);
  return {mode.w, mode.h};
}

}  // namespace

struct Window::Video {
  Video() {
    // Hints go before SDL_Init, because SDL reads some of them while it starts. They let the
    // screen saver run, let the click that focuses the window count as a click too, and let long
    // compositions arrive whole as SDL_TEXTEDITING_EXT.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // A constructor that throws never gets its destructor run, so SDL has to be shut down here by
    // hand.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !has_display()) {
      SDL_Quit();
      throw std::runtime_error("There is no display to open a window on.");
    }
    // SDL 2 may turn text input on by itself when video starts; follow_typing() turns it on when a
    // field needs it.
    SDL_StopTextInput();
  }
  ~Video() {
    // Members are destroyed only after this body ends, so without the reset the window would be
    // destroyed after SDL_Quit().
    window.reset();
    SDL_Quit();
  }

  Owned<SDL_Window, SDL_DestroyWindow> window;
};

// The window stays hidden until run() shows it, which leaves time to size it first. A throw from
// here on still destroys video_, and so shuts SDL down.
Window::Window(const std::string& title) : video_(std::make_unique<Video>()) {
  const Size screen = screen_size(0);
  video_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        screen.width, screen.height,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!video_->window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));

  // A missing or unreadable icon is no error; the window just goes without one.
  const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(data_path("pic/icon.png").c_str()));
  if (icon) SDL_SetWindowIcon(video_->window.get(), icon.get());
  canvas_ = std::make_unique<Canvas>(video_->window.get());
  speaker_ = open_speaker();
}

// Defaulted here because Video is incomplete in the header. Members go in reverse order of
// declaration: speaker, canvas, and last the video they were opened after.
Window::~Window() = default;

void Window::run(Stage& stage) {
  SDL_ShowWindow(video_->window.get());
  Tick_schedule schedule(steady_clock::now());
  while (!exiting()) {
    // The sweep comes after each single event, not after the whole batch, so the next event meets
    // a stage already swept.
    for (SDL_Event event; SDL_PollEvent(&event) != 0; stage.sweep()) handle(event, stage);
    const bool loading = run_loads();
    // At most one tick runs per pass. The first is due at once, as the schedule starts at the
    // present time with no ticks run.
    if (schedule.take_tick(steady_clock::now())) run_tick();
    stage.sweep();
    follow_typing(stage);

    const bool hidden = (SDL_GetWindowFlags(video_->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (stage.needs_drawing() && !hidden) stage.draw(*canvas_);
    // While loading goes on the loop does not sleep, so loads get as many turns as possible.
    // Otherwise it wakes for the next tick, and input waits until then at the latest.
    if (!loading) std::this_thread::sleep_until(schedule.next_due());
  }
}

void Window::handle(const SDL_Event& event, Stage& stage) {
  // Turns window coordinates into layout ones by undoing the transform that places the layout in
  // the window.
  const auto point = [&](int x, int y) { return layout_in_window(stage).undo({1.0 * x, 1.0 * y}); };
  switch (event.type) {
    case SDL_QUIT: return exit();
    case SDL_WINDOWEVENT: return handle_window_event(event.window.event, stage);
    case SDL_MOUSEMOTION: return stage.move(point(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return pass_button(event.button, point(event.button.x, event.button.y), stage);
    case SDL_MOUSEWHEEL: return stage.turn_wheel(event.wheel.y * steps_per_notch);
    case SDL_TEXTINPUT: return stage.type(event.text.text);
    case SDL_TEXTEDITING: return stage.compose(event.edit.text);
    // SDL allocates this text and leaves freeing it to the receiver. The temporary owner lives to
    // the end of the statement, so the text outlasts the call to compose().
    case SDL_TEXTEDITING_EXT: return stage.compose(Owned<char, SDL_free>(event.editExt.text).get());
    case SDL_KEYDOWN:
      if (const auto key = key_of(event.key.keysym.sym)) stage.press_key(*key);
      return;
    // After a device reset the textures are lost, so they are dropped before everything is drawn
    // again.
    case SDL_RENDER_DEVICE_RESET: canvas_->forget_textures(); return stage.invalidate();
    default: return;
  }
}

void Window::handle_window_event(int what, Stage& stage) {
  if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST) {
    const bool active = what == SDL_WINDOWEVENT_FOCUS_GAINED;
    // Only a real change is passed on: active_ starts as true, so the first focus gained goes
    // unreported.
    if (std::exchange(active_, active) != active) stage.activation_changed(active);
  }
  if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED ||
      what == SDL_WINDOWEVENT_RESTORED) {
    stage.invalidate();
  }
}

// The input method is on only while there is something to type into.
void Window::follow_typing(const Stage& stage) {
  const std::optional<Rect> area = stage.typing_area();
  // Wanted and actual state are compared, so SDL is called only when they differ.
  if (area.has_value() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (!area) return SDL_StopTextInput();

  const Rect shown = layout_in_window(stage)(*area);
  const SDL_Rect beside{static_cast<int>(shown.x), static_cast<int>(shown.y), static_cast<int>(shown.width),
                        static_cast<int>(shown.height)};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&beside);
}

// Measured in window units, not pixels; the two differ on high-density screens, and SDL reports
// the mouse in window units.
Transform Window::layout_in_window(const Stage& stage) const {
  Size size;
  SDL_GetWindowSize(video_->window.get(), &size.width, &size.height);
  return stage.fit_into(size);
}

// No size means the full screen of the display the window is on. Returns the size asked for, which
// is not read back from the window.
Size Window::set_window(std::optional<Size> size) {
  SDL_Window* window = video_->window.get();
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
  const Size wanted = size.value_or(screen_size(display));

  // Full screen is left before sizing, so that the new size applies to an ordinary window.
  if (size) SDL_SetWindowFullscreen(window, 0);
  // For the full screen too: without a window manager nobody else would stretch the window.
  SDL_SetWindowSize(window, wanted.width, wanted.height);
  const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  SDL_SetWindowPosition(window, centred, centred);
  if (!size) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  return wanted;
}

void Window::set_scaling_window(Size layout) {
  const Size screen = screen_size(0);
  // Grows to one and a half times the layout only if twice the layout fits the first display. A
  // layout of 800 by 600 on a 1920 by 1200 screen opens at 1200 by 900; at 1920 by 1080 it stays
  // 800 by 600, as 1080 is less than 1200.
  const bool room_to_grow = screen.width >= layout.width * 2 && screen.height >= layout.height * 2;
  set_window(room_to_grow ? Size{layout.width * 3 / 2, layout.height * 3 / 2} : layout);
  SDL_SetWindowResizable(video_->window.get(), SDL_TRUE);
  SDL_SetWindowMinimumSize(video_->window.get(), layout.width / 2, layout.height / 2);
}

std::string Window::system_language() const {
  // POSIX order of precedence; a variable that is set but empty counts as unset. With none set the
  // result is empty.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale != nullptr && *locale != '\0') return language_code(locale);
  }
  return {};
}

void Window::open_link(const std::string& address) {
  // SDL hands the address straight to the desktop's opener; no shell sees it.
  if (SDL_OpenURL(address.c_str()) != 0) fmt::print(stderr, "Cannot open {}: {}\n", address, SDL_GetError());
}

// Overrides the hint set in Video, which lets the screen saver run.
void Window::keep_awake() {
  SDL_DisableScreenSaver();
}

// The text goes to standard error first, so it is not lost if no box can be shown. SDL allows this
// box even before SDL_Init.
void report_fatal_error(const std::string& title, const std::string& message) {
  fmt::print(stderr, "{}: {}\n", title, message);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace tarnwick
