/*
 * Keeps a list of voices that age by game time whether or not a sound device exists, and mirrors
 * them onto the device by id. A play call goes through Start(), which records it in the history
 * and tries the device. Advance() then ages the voices, drops the finished ones, and hands over
 * those that were waiting for the device.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/audio/sound_device.h"
#include "engine/core/context.h"

namespace engine {
namespace {

// Once this many starts are held, each new one pushes out the oldest, so TimesHeard() counts
// recent starts only.
constexpr std::size_t kHistoryLength = 200;

/// An effect that began longer ago than this, before the device was ready, has missed its moment.
constexpr float kLatestEffectStart = 0.1f;

}  // namespace

// Reads through the source, which must still exist.
float Mixer::Voice::Gain() const {
  return source->mute ? 0 : std::clamp(source->volume * volumeScale, 0.f, 1.f);
}

// Readiness is the answer from the last Advance(), so before the first one there is no device.
SoundDevice* Mixer::Device() const { return deviceReady_ ? FindService<SoundDevice>() : nullptr; }

template <class Predicate>
void Mixer::StopIf(Predicate shouldStop) {
  std::erase_if(voices_, [&](const Voice& voice) {
    if (!shouldStop(voice)) return false;
    if (SoundDevice* device = Device()) device->Stop(voice.id);
    return true;
  });
}

void Mixer::Advance(float seconds) {
  SoundDevice* const device = FindService<SoundDevice>();
  deviceReady_ = device && device->Ready();

  // Has to precede the gain updates below, since Gain() would follow a handle to a source that is
  // gone.
  StopIf([](const Voice& voice) { return !voice.source; });
  for (Voice& voice : voices_) {
    if (!voice.paused) voice.position += seconds;
  }
  // The device runs a little behind, and is left to play these out.
  std::erase_if(voices_, [](const Voice& voice) {
    return !voice.loop && voice.position >= voice.clip->seconds;
  });

  if (!deviceReady_) return;
  for (Voice& voice : voices_) {
    if (voice.onDevice) {
      // Volume and mute changes on a source reach the device here, once a frame.
      device->SetGain(voice.id, voice.Gain());
    } else if (!voice.paused &&
               (voice.loop || voice.position <= kLatestEffectStart || voice.clip->streamed)) {
      StartOnDevice(voice);
    }
  }
}

int Mixer::TimesHeard(std::string_view path) const {
  return static_cast<int>(std::ranges::count_if(
      history_, [path](const Played& played) { return played.path == path && played.gain > 0; }));
}

void Mixer::PlayClipOf(const SoundSource& source) {
  const auto isOwn = [&](const Voice& voice) { return voice.source == &source && !voice.oneShot; };
  const auto own = std::ranges::find_if(voices_, isOwn);
  // Playing a paused source again resumes it if the clip is unchanged; otherwise its own clip is
  // stopped and started anew. One-shots are not stopped by this.
  if (own != voices_.end() && own->paused && own->clip == source.clip) {
    return SetPaused(source, false);
  }
  StopIf(isOwn);
  Start({.source = source, .clip = source.clip, .loop = source.loop});
}

void Mixer::PlayOneShot(const SoundSource& source, const Sound& clip, float volumeScale) {
  Start({.source = source, .clip = clip, .oneShot = true, .volumeScale = volumeScale});
}

void Mixer::SetPaused(const SoundSource& source, bool paused) {
  for (Voice& voice : voices_) {
    if (voice.source != &source) continue;
    voice.paused = paused;
    if (SoundDevice* device = Device()) {
      // The gain goes first, so that a resumed clip does not sound at an outdated volume.
      device->SetGain(voice.id, voice.Gain());
      device->SetPaused(voice.id, paused);
    }
  }
}

void Mixer::Stop(const SoundSource& source) {
  StopIf([&](const Voice& voice) { return voice.source == &source; });
}

bool Mixer::IsPlaying(const SoundSource& source) const {
  return std::ranges::any_of(
      voices_, [&](const Voice& voice) { return voice.source == &source && !voice.paused; });
}

void Mixer::Start(Voice voice) {
  if (!voice.clip) return;
  voice.id = ++lastVoice_;
  if (history_.size() == kHistoryLength) history_.erase(history_.begin());
  // The path and gain must be read before the voice is moved into the list.
  history_.push_back({voice.clip->path, voice.Gain()});
  StartOnDevice(voices_.emplace_back(std::move(voice)));
}

void Mixer::StartOnDevice(Voice& voice) {
  // Without a ready device the voice stays unmarked, and Advance() tries it again.
  if (SoundDevice* device = Device()) {
    device->Start(voice.id, voice.clip, voice.loop, voice.Gain());
    voice.onDevice = true;
  }
}

Mixer& Sounds() { return AppLocal<Mixer>(); }

}  // namespace engine
