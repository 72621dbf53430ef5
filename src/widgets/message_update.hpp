#pragma once

#include <array>

#include "widgets/message_box.hpp"

namespace tarnwick {

// Each release whose change notes the player is shown, oldest first, as a `version_number`.
inline constexpr std::array releases_with_notes{10101, 10103, 10104, 10105, 10109,
                                                10117, 10118, 10119, 10121, 10122};

// The change notes: a layer for each release, the newest on top. Holds the game.
class Message_update : public Message_box {
 public:
  using Message_box::Message_box;

  // Of every release after `version`, a `version_number`. Notes that can't be read are skipped.
  void show_notes_since(int version);
};

}  // namespace tarnwick
