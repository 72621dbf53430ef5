/*
 * Plays effects and music through SDL_mixer, behind the Speaker interface. Effects are loaded by
 * name into a map and played from there on a fixed set of channels, while music is read when it
 * starts and only one piece is held. A failed load is reported and leaves an empty entry, which
 * later plays as silence. If the device can't be opened, the caller gets the silent base class
 * instead.
 */
#include "platform/speaker.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <array>
#include <cmath>
#include <map>

#include "platform/files.hpp"
#include "platform/owned.hpp"

namespace tarnwick {
namespace {

constexpr int sample_rate = 44100;  // that of the files: resampled music would not loop without a gap
constexpr int buffer_frames = 1024;
constexpr int channel_count = 32;

std::string file_of(const std::string& asset) {
  return data_path("sound/" + asset + ".ogg");
}

int mixer_volume(double volume) {
  // Turns 0 to 1 into the mixer's 0 to 128: 0.5 gives 64.
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// The game goes on without a sound that it cannot read.
void report_unreadable(const std::string& asset) {
  fmt::print(stderr, "Cannot read {}: {}\n", file_of(asset), Mix_GetError());
}

class Mixer : public Speaker {
 public:
  Mixer() { Mix_AllocateChannels(channel_count); }

  ~Mixer() override {
    // Music and effects must be freed before the mixer closes, and the members' own destructors
    // would run only after this body.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void load_effect(const std::string& asset) override {
    effects_[asset].reset(Mix_LoadWAV(file_of(asset).c_str()));
    if (!effects_[asset]) report_unreadable(asset);
  }

  Voice play_effect(const std::string& asset, double volume) override {
    Mix_Chunk* effect = effects_[asset].get();
    // Also the case for a name that was never loaded, as the lookup adds an empty entry for it.
    if (effect == nullptr) return no_voice;

    // With every channel busy, the oldest sound gives way.
    int channel = Mix_GroupAvailable(-1);
    // The search gives -1 if it finds no playing channel; channel 0 is then taken, so that the
    // index below stays valid.
    if (channel < 0) channel = std::max(0, Mix_GroupOldest(-1));
    Mix_Volume(channel, mixer_volume(volume));
    Mix_PlayChannel(channel, effect, 0);
    // A fresh number for each start keeps old handles harmless: if voice 5 gave up its channel to
    // voice 9, stopping 5 matches nothing and 9 plays on.
    return voices_.at(channel) = ++last_voice_;
  }

  void stop_effect(Voice voice) override {
    for (int channel = 0; channel < channel_count; ++channel) {
      if (voice != no_voice && voices_.at(channel) == voice) Mix_HaltChannel(channel);
    }
  }

  void play_music(const std::string& asset) override {
    constexpr int for_ever = -1;
    music_.reset(Mix_LoadMUS(file_of(asset).c_str()));
    if (!music_ || Mix_PlayMusic(music_.get(), for_ever) != 0) report_unreadable(asset);
  }

  // Freeing the music also halts it.
  void stop_music() override { music_.reset(); }
  void set_music_volume(double volume) override { Mix_VolumeMusic(mixer_volume(volume)); }

 private:
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  std::array<Voice, channel_count> voices_{};  // the last one started on each channel
  Voice last_voice_ = no_voice;
};

}  // namespace

std::unique_ptr<Speaker> open_speaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, buffer_frames, nullptr, 0) == 0) {
      return std::make_unique<Mixer>();
    }
    // Undoes the successful start of the subsystem, which otherwise only the Mixer's destructor
    // would do.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return std::make_unique<Speaker>();
}

}  // namespace tarnwick
