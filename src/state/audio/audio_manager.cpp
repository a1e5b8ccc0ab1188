/*
 * Plays music through one lasting source, and each effect through a child object of its own that
 * removes itself at the end, which is what lets effects overlap. Music and effects are muted
 * rather than skipped when the player has them off. The repeat check and the music's fade are the
 * only state kept between calls.
 */
#include "state/audio/audio_manager.h"

#include "state/economy/app_utils.h"
#include "state/prefs/setting_pref.h"

namespace pellora {
namespace {

constexpr const char* kMusic = "sounds/music";

/// In the order of the `SFX_` constants.
constexpr const char* kEffects[] = {"sounds/tap",
                                    "sounds/pop",
                                    "sounds/level_start",
                                    "sounds/level_complete",
                                    "sounds/camera_capture",
                                    "sounds/open_chest"};

constexpr float kEffectVolume = 0.6f;
constexpr float kMusicFadeSeconds = 1;
constexpr std::int64_t kRepeatWindowMs = 100;

/// Plays one effect, and removes its object when that is over.
class PlayingEffect : public Component {
 public:
  PlayingEffect(const Sound& clip, bool mute) {
    source_.clip = clip;
    source_.volume = kEffectVolume;
    source_.mute = mute;
    source_.Play();
  }

 private:
  // A muted effect also plays to its end, so its object lives as long as an audible one.
  void LateUpdate() override {
    if (!source_.IsPlaying()) object().Destroy();
  }

  SoundSource source_;
};

}  // namespace

void AudioManager::Build() {
  listBgMusic = {LoadSound(kMusic)};
  // The index of a sound here is its `SFX_` constant, so the two orders must change together.
  for (const char* effect : kEffects) sfxs.push_back(LoadSound(effect));
  bgMusic.loop = true;
}

void AudioManager::Awake() {
  if (Instance) return;
  Instance = this;
  object().KeepAcrossScenes();
  bgMusic.mute = !SettingPref::Instance().IsMusicOn;
}

void AudioManager::PlayEffect(int index, bool checkLast) {
  if (index >= 0 && index < std::ssize(sfxs)) PlayEffect(sfxs[index], checkLast);
}

void AudioManager::PlayEffect(const Sound& clip, bool checkLast) {
  // Without `checkLast` the start is not recorded, so it does not hold back a later checked one.
  if (!clip || (checkLast && IsRepeat(clip))) return;
  object()
      .AddChild(clip->name + "_AudioSource")
      .Add<PlayingEffect>(clip, !SettingPref::Instance().IsSoundOn);
}

bool AudioManager::IsRepeat(const Sound& clip) {
  // A clock set back starts the window afresh, or the effect would stay silent until it caught up.
  const std::int64_t* started = last.Find(clip->path);
  // A clip never recorded gives -1, which counts as no repeat. A refused repeat does not renew the
  // window: with checked taps at 0, 60 and 120 ms, the first and the third are heard.
  const std::int64_t since = started ? AppUtils::MillisecondsSince(*started) : -1;
  if (since >= 0 && since <= kRepeatWindowMs) return true;
  last[clip->path] = AppUtils::GetCurrentMilliseconds();
  return false;
}

void AudioManager::PlayBGMusic(int index) {
  // The current track is left as it is, even if it is paused or stopped.
  if (index < 0 || index >= std::ssize(listBgMusic) || bgMusic.clip == listBgMusic[index]) return;
  bgMusic.clip = listBgMusic[index];
  bgMusic.Play();
}

void AudioManager::OnBgMusic() {
  // A fade-out still running would otherwise go on to pause the music.
  tween.Kill();
  if (bgMusic.IsPlaying()) return;
  bgMusic.volume = 0;
  bgMusic.Play();
  tween = tween::Member(*this, bgMusic.volume, 1, kMusicFadeSeconds);
}

void AudioManager::PauseBgMusic() {
  tween.Kill();
  tween = tween::Member(*this, bgMusic.volume, 0, kMusicFadeSeconds).OnComplete([this] {
    bgMusic.Pause();
  });
}

void AudioManager::OffBgMusic() { bgMusic.Stop(); }

}  // namespace pellora
