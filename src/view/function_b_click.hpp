#pragma once

#include "view/tool_bar_panels.hpp"

namespace tarnwick {

// The drop-down under the Function button. It closes with the panel that it has opened.
class Function_b_click : public Panel {
 public:
  Function_b_click(double x, const Tool_bar_panels& panels) : Panel(Shade::light), x_(x), panels_(panels) {}

 private:
  void show_board() override;
  void add_entry(const Picture& picture, double y, Opener opener);

  double x_;
  const Tool_bar_panels& panels_;
};

}  // namespace tarnwick
