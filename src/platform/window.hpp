#pragma once

#include <memory>
#include <string>

#include "platform/canvas.hpp"
#include "platform/host.hpp"
#include "platform/stage.hpp"

union SDL_Event;

namespace tarnwick {

// The real machine: a window with its sound device, and the loop that feeds a stage from them.
class Window : public Host {
 public:
  // Throws if there is no display.
  explicit Window(const std::string& title);
  ~Window() override;

  // Runs until the game exits or the window is closed.
  void run(Stage& stage);

  Size set_window(std::optional<Size> size) override;
  void set_scaling_window(Size layout) override;
  Speaker& speaker() override { return *speaker_; }
  std::string system_language() const override;
  void open_link(const std::string& address) override;
  void keep_awake() override;

 private:
  struct Video;

  void handle(const SDL_Event& event, Stage& stage);
  void handle_window_event(int what, Stage& stage);
  void follow_typing(const Stage& stage);
  Transform layout_in_window(const Stage& stage) const;

  std::unique_ptr<Video> video_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<Speaker> speaker_;
  bool active_ = true;
};

// Tells the player why the game has to stop: on standard error, and in a message box if there is a display.
void report_fatal_error(const std::string& title, const std::string& message);

}  // namespace tarnwick
