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

  static constexpr Music op_sound{"sud_op"};
  static constexpr Music intro_sound{"sud_intro"};
  static constexpr Music dungeon_sound{"sud_dungeon"};
  static constexpr Music dungeon_2_sound{"sud_dungeon_2"};
  static constexpr Music dungeon_3_sound{"sud_dungeon_3"};

  // The interface.
  static constexpr Sound system_sound{"sud_system"};  // a plain choice
  static constexpr Sound ok_sound{"sud_ok"};
  static constexpr Sound cancel_sound{"sud_cancel"};
  static constexpr Sound hint_sound{"sud_hint"};              // a message box opens
  static constexpr Sound hint_2_sound{"sud_hint_2"};          // a notification arrives
  static constexpr Sound manyhappen_sound{"sud_manyhappen"};  // a notable success, or a lure at work
  static constexpr Sound gong_sound{"sud_gong"};

  // Battle.
  static constexpr Sound normal_atk_sound{"sud_normal_atk"};
  static constexpr Sound trap_sound{"sud_trap"};
  static constexpr Sound creature_dead_sound{"sud_creature_dead"};
  static constexpr Sound man_dead_sound{"sud_man_dead"};
  static constexpr Sound room_atk_sound{"sud_room_atk"};
  static constexpr Sound room_break_sound{"sud_room_break"};
  static constexpr Sound teleport_sound{"sud_teleport"};
  static constexpr Sound magic_trap_sound{"sud_magic_trap"};

  // In the set, but never played.
  static constexpr Sound happen_sound{"sud_happen"};
  static constexpr Sound dungeon_upgrade_sound{"sud_dungeon_upgrade"};
  static constexpr Sound defend_sound{"sud_defend"};
  static constexpr Sound defend_win{"sud_defend_win"};
  static constexpr Sound defend_lose{"sud_defend_lose"};
  static constexpr Sound speed_up_sound{"sud_speed_up"};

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
