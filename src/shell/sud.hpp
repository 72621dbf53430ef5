#pragma once

namespace tarnwick {

enum class Theme { none, day, night, third };

// Every sound of the game, the two volumes, and the theme that the game is playing.
struct Sud {
  // Each names its file in sound/.
  struct Music {
    const char* asset;
  };
  struct Sound {
    const char* asset;
  };

#define MUSIC(field, asset) static constexpr Music field{asset};
#define SOUND(field, asset) static constexpr Sound field{asset};
#include "shell/sounds.inc"
#undef SOUND
#undef MUSIC

  static constexpr int max_volume = 10;
  static constexpr int default_volume = 5;

  // The player's settings, 0 to `max_volume`. They are heard once they are applied.
  static inline int vocontrol_sound = default_volume;
  static inline int vocontrol_music = default_volume;
  // The music's volume as the fade at the end of a half day began, which the fade steps down from.
  static inline int temp_vocontrol_music = default_volume;

  static inline Theme now_bg = Theme::none;

  // Loads the effects and puts every setting at its default.
  static void set_sud();

  // Once, over whatever else is sounding: on the interface channel, or on the battle channels.
  static void play(Sound sound);
  static void play_battle(Sound sound);
  // Cuts off the interface sound that was started last.
  static void stop_interface_sound();

  // From its start, looping, in place of the music that was playing.
  static void play_music(Music music);
  // The music before a game, which is played at the default volume and puts the setting back to that.
  static void play_opening(Music music);
  static void play_theme(Theme theme);
  static void stop_music();

  // Starts and records `theme` after `delay` seconds. A request made while another waits is dropped.
  static void change_bg(double delay, Theme theme);

  // What is heard from now on, 0 to `max_volume`; the settings stay as they are.
  static void apply_sound_volume(int volume = vocontrol_sound);
  static void apply_music_volume(int volume = vocontrol_music);
};

}  // namespace tarnwick
