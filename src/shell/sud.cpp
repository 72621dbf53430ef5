/*
 * Passes sounds and music on to the host's speaker, and keeps the volume settings apart from what
 * is heard: a changed setting has no effect until its apply function runs. A change of theme waits
 * on a single timer.
 */
#include "shell/sud.hpp"

#include "platform/clock.hpp"
#include "platform/host.hpp"
#include "shell/arithmetic.hpp"

namespace tarnwick {
namespace {

// From 0 to 1, and handed over as a sound starts.
double effect_volume = 0;
Speaker::Voice sc_1 = Speaker::no_voice;  // the interface sound that was started last
Subscription sud_timer;                   // of the switch of theme that is waiting, if one is

double fraction_of(int volume) {
  // A volume of 5 gives 0.5; 12 is clamped to 10 and gives 1. The cast keeps the division out of
  // whole numbers.
  return std::clamp(volume, 0, Sud::max_volume) / static_cast<double>(Sud::max_volume);
}

}  // namespace

void Sud::set_sud() {
  for (const Sound sound : {
#define SOUND(field, asset) field,
#include "shell/sound_effects.inc"
#undef SOUND
       }) {
    host().speaker().load_effect(sound.asset);
  }
  vocontrol_sound = vocontrol_music = default_volume;
  now_bg = Theme::none;
  sc_1 = Speaker::no_voice;
  sud_timer.reset();
  // Comes after the settings are reset, as the default argument reads vocontrol_sound at the call.
  apply_sound_volume();
  apply_music_volume();
}

void Sud::play(Sound sound) {
  sc_1 = host().speaker().play_effect(sound.asset, effect_volume);
}

void Sud::play_battle(Sound sound) {
  // The voice is not kept, so stop_interface_sound cannot cut this sound off.
  host().speaker().play_effect(sound.asset, effect_volume);
}

void Sud::stop_interface_sound() {
  host().speaker().stop_effect(sc_1);
}

void Sud::play_music(Music music) {
  host().speaker().play_music(music.asset);
}

void Sud::play_opening(Music music) {
  vocontrol_music = default_volume;
  apply_music_volume();
  play_music(music);
}

void Sud::play_theme(Theme theme) {
  switch (theme) {
    case Theme::none: return;
    case Theme::day: return play_music(dungeon_sound);
    case Theme::night: return play_music(dungeon_2_sound);
    case Theme::third: return play_music(dungeon_3_sound);
  }
}

void Sud::stop_music() {
  host().speaker().stop_music();
}

void Sud::change_bg(double delay, Theme theme) {
  if (sud_timer) return;
  // A delay of 2.5 becomes 2500 milliseconds. Until they are over, now_bg still names the old
  // theme.
  sud_timer = start_timer(to_int(delay * 1000), [theme] {
    sud_timer.reset();
    now_bg = theme;
    play_theme(theme);
  });
}

void Sud::apply_sound_volume(int volume) {
  effect_volume = fraction_of(volume);
}

void Sud::apply_music_volume(int volume) {
  host().speaker().set_music_volume(fraction_of(volume));
}

}  // namespace tarnwick
