/*
 * Runs clips, sources and the mixer without real audio output. Time moves only when a test calls
 * Sounds().Advance, so each expectation can be worked out from the clip length and the seconds
 * passed in. Each test builds its own Context before it creates a source, and the device, where a
 * test has one, is a mock provided through that Context.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/core/context.h"
#include "engine/core/resources.h"
#include "support/logged.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::_;
using testing::Return;

class MockDevice : public SoundDevice {
 public:
  MOCK_METHOD(bool, Ready, (), (override));
  MOCK_METHOD(void, Start, (int, const Sound&, bool, float), (override));
  MOCK_METHOD(void, SetGain, (int, float), (override));
  MOCK_METHOD(void, SetPaused, (int, bool), (override));
  MOCK_METHOD(void, Stop, (int), (override));
};

Sound Clip(std::string path, float seconds) {
  return Sound(std::make_shared<Sound::Data>(Sound::Data{.path = path, .seconds = seconds}));
}

TEST(Sound, ShippedClipsKnowTheirLength) {
  Context context;
  const Sound music = LoadSound("sounds/music");
  const Sound tap = LoadSound("sounds/tap");
  ASSERT_TRUE(music && tap);
  EXPECT_TRUE(music->streamed);
  EXPECT_THAT(music->seconds, testing::AllOf(testing::Ge(60), testing::Lt(300)));
  EXPECT_THAT(tap->seconds, testing::AllOf(testing::Gt(0.02), testing::Lt(1)));
}

TEST(Sound, AMissingOrBrokenClipIsLoggedOnceAndPlaysNothing) {
  log::Reset();
  support::TempFolder folder;
  // Three ways to fail: a header that stops before any format data, a file with no bytes, and a
  // path with no file. Each is loaded twice below but may be logged once.
  folder.Write("cut.wav", "RIFF1234WAVEfmt ");
  folder.Write("empty.ogg", "");
  Context context;
  context.Provide<ResourceFolder>(folder.Path());
  for (const char* path : {"cut", "empty", "absent"}) {
    SoundSource source;
    source.clip = LoadSound(path);
    source.Play();
    source.PlayOneShot(LoadSound(path));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(support::TimesLogged(path), 1);
  }
}

TEST(Sound, WithoutADeviceAClipStillRunsPausesAndEnds) {
  Context context;
  SoundSource source;
  source.clip = Clip("jingle", 1);
  source.Play();
  Sounds().Advance(0.6f);
  source.Pause();
  Sounds().Advance(5);
  EXPECT_FALSE(source.IsPlaying());

  // Resumes at 0.6 s, because the 5 s spent paused don't count: 0.3 more makes 0.9 and still
  // plays, 0.2 more passes the clip's 1 s.
  source.Play();
  Sounds().Advance(0.3f);
  EXPECT_TRUE(source.IsPlaying());
  Sounds().Advance(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = source.mute = true;
  source.Play();
  Sounds().Advance(5);
  EXPECT_TRUE(source.IsPlaying());
  // Three Play calls, one of them a resume and one muted, add up to a single hearing.
  EXPECT_EQ(Sounds().TimesHeard("jingle"), 1);
}

TEST(Sound, ALateDeviceTakesUpTheMusicAndFollowsItsSource) {
  Context context;
  auto& device = context.Provide<SoundDevice, testing::StrictMock<MockDevice>>();
  // The strict mock fails on any call that isn't expected, so this also proves that the 3 s
  // one-shot, only 1 s old when the device becomes ready, is not started late.
  EXPECT_CALL(device, Ready).WillOnce(Return(false)).WillRepeatedly(Return(true));
  auto source = std::make_unique<SoundSource>();
  source->clip = Clip("music", 60);
  source->loop = true;
  source->volume = 0.5f;
  source->Play();
  SoundSource effects;
  effects.PlayOneShot(Clip("too late", 3));
  Sounds().Advance(1);

  int voice = 0;
  // The mixer picks the voice number; it is saved so that the later expectations can insist on the
  // same voice.
  EXPECT_CALL(device, Start(_, source->clip, true, 0.5f)).WillOnce(testing::SaveArg<0>(&voice));
  Sounds().Advance(0.1f);

  source->mute = true;
  EXPECT_CALL(device, SetGain(voice, 0));
  Sounds().Advance(0.1f);

  source.reset();
  // Set after the reset, so a Stop sent by the source's destructor would fail the strict mock: it
  // has to come from the next Advance.
  EXPECT_CALL(device, Stop(voice));
  Sounds().Advance(0.1f);
}

}  // namespace
}  // namespace engine
