#pragma once

#include <string>

#include "catalogue/effect.hpp"
#include "widgets/message_box.hpp"

namespace tarnwick {

struct db_monster_talent;

// Of a monster or an adventurer; only adventurers have the last.
enum class Ability { hp = 1, atk, def, sati };

// Explains an icon of a card. One explanation replaces another, and the game runs on beneath.
class Message_effect : public Message_box {
 public:
  using Message_box::Message_box;

  void show_message(Effect effect);
  void show_message(Carrier_effect effect);
  void show_message(Ability ability);
  void show_message(const db_monster_talent& talent);

 private:
  void explain(std::string text);

  Panel* shown_ = nullptr;
};

}  // namespace tarnwick
