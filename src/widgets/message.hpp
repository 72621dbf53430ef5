#pragma once

#include <string>

#include "build/placement.hpp"
#include "widgets/message_box.hpp"

namespace tarnwick {

// The numbered hints, but for those about placing a room, which are a Refusal.
enum class Hint {
  need_more_resource = 1,
  item_not_owned = 2,
  research_needs_another = 4,
  about_synthesis = 10,
  about_titles = 11,
  roster_full = 22,
  need_research_points = 40,
};

// Says why an action was refused. Holds the game.
class Message : public Message_box {
 public:
  using Message_box::Message_box;

  void show_message(Hint hint);
  void show_message(Refusal refusal);

 private:
  void show_code(int code);
};

// Shows any text. Holds the game.
class Message_free : public Message_box {
 public:
  using Message_box::Message_box;

  // With `go`, it offers a Go button that calls that.
  void show_message(std::string text, Action go = {});
};

}  // namespace tarnwick
