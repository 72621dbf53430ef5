#pragma once

#include "platform/group.hpp"
#include "widgets/gauge_bar.hpp"
#include "widgets/message_effect.hpp"

namespace tarnwick {

struct db_adventurer;

// The information strip: a tip, or the card of the adventurer whom the player follows.
class Adv_stat_click : public Group {
 public:
  Adv_stat_click();

 private:
  void tick();
  void show_notice();
  void show_adv_info(const db_adventurer& adv);
  void refresh_adv_info(const db_adventurer& adv);
  Group& add_ability(Ability ability, const Picture& icon, Point position);

  Group* content_;
  int shown_idd_ = 0;         // whose card is shown; 0 for a tip
  int notice_count_ = 0;      // ticks since the tip was changed
  int adv_info_counter_ = 0;  // game time since the card was refreshed

  struct {
    Gauge_bar* hp_bar;
    Gauge_bar* sati_bar;
    Text_field* hp;
    Text_field* sati;
    Text_field* atk;
    Text_field* def;
  } card_{};
};

}  // namespace tarnwick
