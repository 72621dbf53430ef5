#pragma once

#include "platform/group.hpp"
#include "widgets/board.hpp"

namespace tarnwick {

// How far a panel darkens the screen behind it. Any cover takes the clicks that miss the panel.
enum class Shade { no_cover, clear, light, dark };

// The base of every screen, panel and box. One is made for each opening, by `open_panel`, and is gone once
// it has closed. It draws all that it shows in `show_board`, and draws it afresh whenever something changes.
//
//   auto& card = open_instead<Monster_card>(index);
//   card.on_close([this, &card] { if (card.change_yn) close(); });
class Panel : public Group {
 public:
  explicit Panel(Shade shade);

  // Called by `open_panel`, once the panel is on the screen.
  virtual void stage_start() { show_board(); }

  // Each is called as the panel closes, in the order given, and may still read the panel's results.
  Panel& on_close(Action action);

  // Takes the panel off the screen and tells its opener. Plays no sound.
  void close();

  // Opens another panel above this one.
  template <class Other, class... Arguments>
  Other& open(Arguments&&... arguments);

  // The same, with this panel's page gone meanwhile. It is drawn afresh after the other has closed and its
  // `on_close` actions have run, unless they have closed this panel or opened yet another in its place.
  template <class Other, class... Arguments>
  Other& open_instead(Arguments&&... arguments);

 protected:
  // Builds the page.
  virtual void show_board() = 0;
  // Removes the page, with its handlers and its `every_tick` work. The cover stays.
  void clear_screen();
  void redraw();

  Group& page() { return *page_; }
  Board& add_board(const Picture& picture) { return page().add<Board>(picture); }

  // The action of a Cancel button: the cancel sound, and `close`.
  Action leave();

 private:
  void step_aside_for(Panel& other);

  Group* page_holder_;  // keeps the page under the panels that this one opens
  Group* page_;
  std::vector<Action> closed_;
  Panel* replaces_ = nullptr;  // the opener that has stepped aside for this panel
  Panel* replaced_by_ = nullptr;
};

template <class Opened, class... Arguments>
Opened& open_panel(Group& owner, Arguments&&... arguments) {
  auto& panel = owner.add<Opened>(std::forward<Arguments>(arguments)...);
  static_cast<Panel&>(panel).stage_start();
  return panel;
}

template <class Other, class... Arguments>
Other& Panel::open(Arguments&&... arguments) {
  return open_panel<Other>(*this, std::forward<Arguments>(arguments)...);
}

template <class Other, class... Arguments>
Other& Panel::open_instead(Arguments&&... arguments) {
  auto& other = open<Other>(std::forward<Arguments>(arguments)...);
  step_aside_for(other);
  return other;
}

}  // namespace tarnwick
