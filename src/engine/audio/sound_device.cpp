/*
 * Plays clips through SDL_mixer: whole effects on a fixed set of channels, and streamed clips on
 * the single music track. `Ready` starts `Open` as a job and reports true once `open_` is set,
 * after which `Start` picks a channel or the music track and notes the voice there. The other
 * calls look the voice up again to find what to act on. A voice whose place was taken over matches
 * nothing, so late calls for it do no harm.
 */
#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <utility>

#include "engine/audio/sdl_job.h"
#include "engine/core/log.h"
#include "engine/window/subsystem.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;

// Adding a half rounds to the nearest step: with the maximum of 128, a gain of 0.3 gives 38.4,
// then 38.9, and is cut to 38.
int MixerVolume(float gain) { return static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f); }

class SystemSoundDevice : public SoundDevice {
 public:
  ~SystemSoundDevice() override {
    // The job writes to this object, so it must finish before any member goes.
    if (opening_.valid()) opening_.wait();
    if (!open_) return;
    Mix_HaltChannel(-1);
    music_.reset();
    // Chunks and music are freed while the mixer is still open, and `subsystem_` ends last, after
    // this body.
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  bool Ready() override {
    // The first call only sets the flag, the second launches the job, and later ones find
    // `opening_` valid.
    if (!opening_.valid() && std::exchange(firstFramePassed_, true)) {
      opening_ = RunSdlJob([this] { Open(); });
    }
    return open_;
  }

  void Start(int voice, const Sound& clip, bool loop, float gain) override {
    if (clip->streamed) return StartMusic(voice, clip, loop, gain);
    auto [effect, isNew] = effects_.try_emplace(clip->file);
    // A failed load stays in the map as null, so a broken file is not read again.
    if (isNew) effect->second.reset(Mix_LoadWAV(clip->file.c_str()));
    if (!effect->second) return ReportBroken(clip);
    int channel = Mix_GroupAvailable(-1);
    // With every channel busy, the one that has played longest is taken over.
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    channelVoices_[channel] = voice;
    Mix_Volume(channel, MixerVolume(gain));
    Mix_PlayChannel(channel, effect->second.get(), loop ? -1 : 0);
  }

  void SetGain(int voice, float gain) override {
    if (voice == musicVoice_) Mix_VolumeMusic(MixerVolume(gain));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(gain));
  }

  void SetPaused(int voice, bool paused) override {
    if (voice == musicVoice_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
  }

  void Stop(int voice) override {
    // Freeing the music also halts it.
    if (voice == musicVoice_) music_.reset();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

 private:
  struct Deleter {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  void Open() {
    if (!subsystem_.emplace(SDL_INIT_AUDIO).Running() ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) != 0) {
      log::Info("Playing without sound: {}", SDL_GetError());
      return;
    }
    Mix_AllocateChannels(kChannels);
    // Set last, so that whoever reads true finds the channels allocated.
    open_ = true;
  }

  void StartMusic(int voice, const Sound& clip, bool loop, float gain) {
    music_.reset(Mix_LoadMUS(clip->file.c_str()));
    musicVoice_ = voice;
    if (!music_) return ReportBroken(clip);
    Mix_VolumeMusic(MixerVolume(gain));
    // Music counts plays where `Mix_PlayChannel` counts repeats, hence 1 here and 0 there.
    Mix_PlayMusic(music_.get(), loop ? -1 : 1);
  }

  static void ReportBroken(const Sound& clip) {
    log::ErrorOnce("The sound {} is missing or broken", clip->path);
  }

  std::optional<int> ChannelOf(int voice) const {
    const auto found = std::ranges::find(channelVoices_, voice);
    if (found == channelVoices_.end()) return std::nullopt;
    return static_cast<int>(found - channelVoices_.begin());
  }

  bool firstFramePassed_ = false;
  std::future<void> opening_;
  std::optional<Subsystem> subsystem_;
  std::atomic<bool> open_ = false;

  std::map<std::string, std::unique_ptr<Mix_Chunk, Deleter>> effects_;
  std::array<int, kChannels> channelVoices_{};
  std::unique_ptr<Mix_Music, Deleter> music_;
  int musicVoice_ = 0;
};

}  // namespace

std::unique_ptr<SoundDevice> MakeSystemSoundDevice() {
  return std::make_unique<SystemSoundDevice>();
}

}  // namespace engine
