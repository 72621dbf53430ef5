#pragma once

#include "widgets/message_box.hpp"

namespace tarnwick {

// The change notes: a layer for each release, the newest on top. Holds the game.
class Message_update : public Message_box {
 public:
  using Message_box::Message_box;

  // Of every release after `version`, a `version_number`. Notes that can't be read are skipped.
  void show_notes_since(int version);
};

}  // namespace tarnwick
