#pragma once

#include "platform/group.hpp"
#include "world/adv.hpp"
#include "world/work_devil.hpp"

namespace tarnwick {

// An adventurer on the map. It walks on the spot, also while the game is held; a click follows it.
class Adv_mc : public Group {
 public:
  explicit Adv_mc(const db_adventurer& adv);

  // Its place and its facing.
  void follow(const db_adventurer& adv);
  // Its body and its rings.
  void refresh_pic(const db_adventurer& adv);

  void be_hurt();
  void be_recover();

 private:
  void animate();
  void show_step(int step);
  void toggle_following() const;

  int adv_idd_;
  int adv_pro_;
  Direction adv_dir_;
  bool fallen_ = false;
  int walk_i_ = 0;      // the step shown
  int now_action_ = 0;  // ticks since that step
  int hurt_left_ = 0;   // ticks; the two blinks share one ring
  int recover_left_ = 0;

  Bitmap* bg_light_;  // the mark of the one followed
  Bitmap* body_mc_;
  Bitmap* body_light_;  // leaving, or afraid
  Bitmap* eq_light_;
  Bitmap* temp_light_;  // the blinks
};

// A worker devil on the map.
class Work_devil_mc : public Bitmap {
 public:
  explicit Work_devil_mc(const db_work_devil& worker);

  // Its place and its facing.
  void follow(const db_work_devil& worker);

 protected:
  // It takes no clicks: they go to the area beneath.
  Node* object_at(Point /*point*/) override { return nullptr; }
};

}  // namespace tarnwick
