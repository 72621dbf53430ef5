#pragma once

#include "widgets/message.hpp"
#include "widgets/message_effect.hpp"
#include "widgets/message_many.hpp"
#include "widgets/message_update.hpp"

namespace tarnwick {

// The five message boxes of the game screen, above all else in it. Anything on that screen may use them:
//
//   boxes().Msg.show_message(Hint::need_more_resource);
class Boxes : public Group {
 public:
  Boxes();
  ~Boxes() override;

  Message Msg{*this};
  Message_free Msg_free{*this};
  Message_effect Msg_effect{*this};
  Message_many Msg_many{*this};
  Message_update Msg_update{*this};

  bool hold_the_game() const { return !Msg.idle() || !Msg_free.idle() || !Msg_update.idle(); }
};

// Those of the game screen that was built last.
Boxes& boxes();

}  // namespace tarnwick
