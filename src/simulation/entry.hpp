#pragma once

namespace tarnwick {

// The entrance: regular adventurers come as the dungeon's reputation draws them, and waves in a rush.
class Entry {
 public:
  void advance();

 private:
  void admit_regulars();
  void admit_wave();

  // More ticks than any day's pace asks between two entries, so that the first comes at once.
  static constexpr int ready_enter_timer = 240;

  int adv_enter_timer_ = ready_enter_timer;  // ticks since the last regular entry
  int adv_wave_count_ = 0;                   // ticks since the last member of a wave
  int reputation_adv_num_ = 0;               // regular entries since they last cost reputation
};

}  // namespace tarnwick
