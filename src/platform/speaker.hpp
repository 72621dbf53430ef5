#pragma once

#include <memory>
#include <string>

namespace tarnwick {

// Plays the files of sound/ by name: "sud_ok". This one is silent, for a machine without a sound device.
class Speaker {
 public:
  // The handle of a sound that was started.
  using Voice = int;
  static constexpr Voice no_voice = 0;

  virtual ~Speaker() = default;

  virtual void load_effect(const std::string& /*asset*/) {}
  // Once, over whatever else is sounding. Volumes run from 0 to 1.
  virtual Voice play_effect(const std::string& /*asset*/, double /*volume*/) { return no_voice; }
  // Does nothing if the voice has ended already.
  virtual void stop_effect(Voice /*voice*/) {}

  // Streamed and looping, in place of the music that was playing.
  virtual void play_music(const std::string& /*asset*/) {}
  virtual void stop_music() {}
  virtual void set_music_volume(double /*volume*/) {}
};

// The machine's sound device, or a silent speaker if it has none.
std::unique_ptr<Speaker> open_speaker();

}  // namespace tarnwick
