#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"
#include "platform/speaker.hpp"

namespace tarnwick {

// What the game asks of the machine around it: a real window, or the driver's stand-in for one.
// There is one at a time; `host()` finds it.
class Host {
 public:
  Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host();

  // A window of the given size or, with none, the full screen. Gives the size that it now has.
  virtual Size set_window(std::optional<Size> size) = 0;
  // A window that the player may resize, as a phone's screen stands in here.
  virtual void set_scaling_window(Size layout) = 0;

  virtual Speaker& speaker() = 0;
  // As a language code: "en", "zh-TW".
  virtual std::string system_language() const = 0;
  virtual void open_link(const std::string& address) = 0;
  virtual void keep_awake() = 0;

  // Ends the program once the current event is over.
  void exit() { exiting_ = true; }
  bool exiting() const { return exiting_; }

 private:
  bool exiting_ = false;
};

Host& host();

// The language code of a locale: "zh_TW.UTF-8" gives "zh-TW". Only Chinese keeps its region, which
// tells the script; every English is "en".
std::string language_code(std::string_view locale);

}  // namespace tarnwick
