#pragma once

#include <functional>
#include <string>

#include "platform/text_input.hpp"
#include "widgets/panel.hpp"

// The small boxes that any screen may open.
namespace tarnwick {

// A text on the message board, with an OK button.
class Notice : public Panel {
 public:
  struct Look {
    bool scroll_bar = true;
    bool button_on_edge = false;  // OK touches the board
  };

  // With `go`, its buttons are Go, which calls that, and Cancel.
  Notice(std::string text, Look look, Action go = {});
  explicit Notice(std::string text) : Notice(std::move(text), Look{}) {}

 private:
  void show_board() override;

  std::string text_;
  Look look_;
  Action go_;
};

// A question with OK, which plays `ok_sound`, and Cancel.
class Confirm_click : public Panel {
 public:
  explicit Confirm_click(std::string question, Sud::Sound ok_sound = Sud::cancel_sound,
                         Shade shade = Shade::light)
      : Panel(shade), content_text_(std::move(question)), ok_sound_(ok_sound) {}

  bool confirmed = false;

 private:
  void show_board() override;

  std::string content_text_;
  Sud::Sound ok_sound_;
};

// Asks for a name, and hands it over exactly as it was typed, even if it is empty.
class Rename_box : public Panel {
 public:
  using Named = std::function<void(const std::string&)>;

  Rename_box(std::string prompt, Named named, Shade shade = Shade::light)
      : Panel(shade), prompt_(std::move(prompt)), named_(std::move(named)) {}

 private:
  void show_board() override;
  void rename_ok();

  std::string prompt_;
  Named named_;
  Text_input* rename_input_ = nullptr;
};

}  // namespace tarnwick
