#pragma once

#include "shell/lang.hpp"
#include "widgets/panel.hpp"

namespace tarnwick {

// The language chooser. A pick loads that language at once.
class Lang_click : public Panel {
 public:
  Lang_click();

 private:
  void show_board() override;
  void pick(Language language);

  bool loading_ = false;
};

}  // namespace tarnwick
