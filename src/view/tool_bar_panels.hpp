#pragma once

#include <functional>

#include "widgets/panel.hpp"

namespace tarnwick {

// Opens a panel above all else in `owner`.
using Opener = std::function<Panel&(Group& owner)>;

// What the tool bars' buttons open. The panels come later than the view, so they are handed in.
struct Tool_bar_panels {
  Opener build;
  Opener research;
  Opener menu;
  Opener equipment;
  Opener monsters;
  Opener promotion;
};

template <class Opened>
Panel& opener_of(Group& owner) {
  return open_panel<Opened>(owner);
}

}  // namespace tarnwick
