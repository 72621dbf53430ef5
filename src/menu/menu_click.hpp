#pragma once

#include <functional>
#include <string>

#include "menu/data.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// The in-game menu: a board of large buttons, each of which opens a page in the board's place.
class Menu_click : public Panel {
 public:
  // What a page may ask of the game screen. Each of them removes the menu.
  struct Restarts {
    Action to_title;
    std::function<void(const Checked_game&)> load;
    Action window_resized;
    Action exit;
  };

  explicit Menu_click(Restarts restarts);

  void open_window_page();

 private:
  struct Entry {
    Picture picture;
    std::string caption;
    Action open;
  };

  void show_board() override;
  std::vector<std::vector<Entry>> rows();
  void add_entry(const Entry& entry, Point position);
  void open_load_page();

  template <class Page, class... Arguments>
  Action opener(Arguments... arguments) {
    return [this, arguments...] { open_instead<Page>(arguments...); };
  }

  Restarts restarts_;
};

}  // namespace tarnwick
