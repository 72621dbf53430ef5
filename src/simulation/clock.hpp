#pragma once

namespace tarnwick {

// Day and night, and all that happens as one turns into the other.
class Clock {
 public:
  void advance();

 private:
  void fade_music();

  bool music_begin_yn_ = false;  // the fade of this half day has begun
  int music_counter_ = 0;        // ticks since the last step of a fade
  int fade_steps_ = 0;           // how far the volume has been lowered
};

}  // namespace tarnwick
