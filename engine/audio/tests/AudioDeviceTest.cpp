#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/Synth.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

constexpr float kFrame = 1.f / 60;

AudioClip Tone(const char* name, float seconds) {
  SynthNote n;
  n.duration = seconds;
  return Synthesize(name, {n}, 0);
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Trace::SetSink([this](nlohmann::json&& j) {
      if (j["ev"] == "sound") sounds.push_back(j["clip"]);
    });
  }
  void TearDown() override { Trace::SetSink(nullptr); }
  void Seconds(float s) {
    for (int i = 0, n = int(s * 60 + 0.5f); i < n; ++i) engine.Frame(kFrame);
  }

  Engine engine{Engine::Options{}};
  std::vector<std::string> sounds;
};

TEST_F(AudioTest, NullDeviceKeepsTimeSoIsPlayingAnswers) {
  AudioClip half = Tone("half", 0.5f);
  AudioDevice& audio = engine.audio();
  int shot = audio.Play(half, 1, false);
  int loop = audio.Play(half, 1, true);
  ASSERT_GE(shot, 0);
  EXPECT_NE(shot, loop);
  EXPECT_TRUE(audio.IsPlaying(shot));
  // A sound starts with the frame it is played in, here the first one.
  Seconds(0.5f);
  EXPECT_TRUE(audio.IsPlaying(shot));
  Seconds(kFrame);
  EXPECT_FALSE(audio.IsPlaying(shot));
  Seconds(2);
  EXPECT_TRUE(audio.IsPlaying(loop));
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));
  EXPECT_FALSE(audio.IsPlaying(-1));
  EXPECT_EQ(audio.Play(AudioClip{}, 1, false), -1);
  // Plays straight on the device are reported too, even one that cannot sound.
  EXPECT_EQ(sounds, (std::vector<std::string>{"half", "half", ""}));
}

TEST_F(AudioTest, PausedApplicationHoldsSounds) {
  AudioClip half = Tone("half", 0.5f);
  int voice = engine.audio().Play(half, 1, false);
  Seconds(0.25f);
  engine.SetApplicationPaused(true);
  Seconds(1);
  EXPECT_TRUE(engine.audio().IsPlaying(voice));
  engine.SetApplicationPaused(false);
  Seconds(0.25f);
  EXPECT_TRUE(engine.audio().IsPlaying(voice));
  Seconds(kFrame);
  EXPECT_FALSE(engine.audio().IsPlaying(voice));
}

TEST_F(AudioTest, SourceReportsEveryPlayAndStopsWhenSwitchedOff) {
  AudioClip music = Tone("music", 1), tap = Tone("tap", 0.1f);
  Node* n = Node::Create("speaker");
  auto* source = n->AddComponent<AudioSource>();
  source->clip = &music;
  source->loop = true;
  source->Play();
  source->PlayOneShot(&tap);
  source->PlayOneShot(&tap, 0.5f);
  EXPECT_EQ(sounds, (std::vector<std::string>{"music", "tap", "tap"}));
  Seconds(2);
  EXPECT_TRUE(source->isPlaying());  // the loop goes on after the one-shots ended
  n->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->PlayOneShot(&tap);
  EXPECT_EQ(sounds.size(), 3u);  // an inactive source stays silent
}

// The sound switch mutes effects and music apart; a muted clip is not played and not reported,
// and the switch outlives a change of device.
TEST_F(AudioTest, MutedChannelsPlayNothing) {
  AudioClip music = Tone("music", 1), tap = Tone("tap", 0.1f);
  bool effectsOff = true, musicOff = false;
  engine.audio().muted = [&](AudioChannel c) { return c == AudioChannel::Effects ? effectsOff : musicOff; };
  engine.SetAudio(AudioDevice::CreateNull());
  Node* n = Node::Create("speaker");
  auto* effects = n->AddComponent<AudioSource>();
  auto* bgm = n->AddComponent<AudioSource>();
  bgm->channel = AudioChannel::Music;
  effects->clip = bgm->clip = &music;
  effects->Play();
  effects->PlayOneShot(&tap);
  EXPECT_FALSE(effects->isPlaying());
  bgm->Play();
  EXPECT_TRUE(bgm->isPlaying());
  EXPECT_EQ(sounds, (std::vector<std::string>{"music"}));
  effectsOff = false;
  musicOff = true;
  effects->PlayOneShot(&tap);
  bgm->PlayOneShot(&tap);
  EXPECT_EQ(sounds, (std::vector<std::string>{"music", "tap"}));
}

TEST_F(AudioTest, OneShotsOverlapAndStopTogether) {
  AudioClip tap = Tone("tap", 0.5f);
  Node* n = Node::Create("speaker");
  auto* source = n->AddComponent<AudioSource>();
  source->PlayOneShot(&tap);
  Seconds(0.25f);
  source->PlayOneShot(&tap);
  Seconds(0.3f);
  EXPECT_TRUE(source->isPlaying());  // the second one still sounds
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

// The silent device needs a clip's length only: playing there synthesises nothing, and the
// sound still lasts as long as the clip would.
TEST_F(AudioTest, SilentDevicePlaysAClipWithoutSynthesisingIt) {
  const int rendered = AudioClip::RenderCount();
  AudioClip half = Tone("half", 0.5f);
  EXPECT_EQ(half.length(), size_t(AudioClip::kRate / 2));
  int voice = engine.audio().Play(half, 1, false);
  Seconds(0.5f);
  EXPECT_TRUE(engine.audio().IsPlaying(voice));
  Seconds(kFrame);
  EXPECT_FALSE(engine.audio().IsPlaying(voice));
  EXPECT_EQ(sounds, (std::vector<std::string>{"half"}));
  EXPECT_FALSE(half.rendered());
  EXPECT_EQ(AudioClip::RenderCount(), rendered);
}

// Threads that ask for the samples of a clip at once get one rendering, the same for all.
TEST(AudioClipTest, FirstUseFromTwoThreadsRendersOnce) {
  const int rendered = AudioClip::RenderCount();
  AudioClip tone = Tone("tone", 1);
  const AudioClip copy = tone;
  const std::vector<int16_t>* seen[2] = {};
  std::thread other([&] { seen[0] = &copy.samples(); });
  seen[1] = &tone.samples();
  other.join();
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[1]->size(), tone.length());
  EXPECT_EQ(AudioClip::RenderCount(), rendered + 1);
}

TEST(MixerDeviceTest, FallsBackToTheNullDeviceWithoutASoundDevice) {
  Log::SetQuiet(true);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto device = AudioDevice::CreateMixer();
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(device);
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr);
}

TEST(MixerDeviceTest, PlaysStopsAndForgetsStaleVoices) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  auto mixer = MixerAudioDevice::Open(why);
  unsetenv("SDL_AUDIODRIVER");
  if (!mixer) GTEST_SKIP() << "no mixer: " << why;
  const int rendered = AudioClip::RenderCount();
  AudioClip tone = Tone("tone", 2);
  EXPECT_FALSE(tone.rendered());
  int first = mixer->Play(tone, 0.5f, false);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(tone.rendered());  // a real device needs the samples: made on the first play
  EXPECT_TRUE(mixer->IsPlaying(first));
  mixer->Stop(first);
  EXPECT_FALSE(mixer->IsPlaying(first));
  // Plenty of plays recycle channels; an old id must never reach a newer sound.
  std::vector<int> voices;
  for (int i = 0; i < MixerAudioDevice::kChannels + 4; ++i) voices.push_back(mixer->Play(tone, 1, i == 0));
  EXPECT_TRUE(mixer->IsPlaying(voices.front()));  // the loop is cut last
  EXPECT_FALSE(mixer->IsPlaying(voices[1]));      // the oldest one-shot was cut first
  mixer->Stop(first);  // same channel as the loop now: a stale id leaves it alone
  EXPECT_TRUE(mixer->IsPlaying(voices.front()));
  mixer->PauseAll(true);
  EXPECT_TRUE(mixer->IsPlaying(voices.back()));
  mixer->PauseAll(false);
  EXPECT_EQ(AudioClip::RenderCount(), rendered + 1);  // and only once for all its plays
}

// With a sound card, "is playing" still follows the frame clock and not the mixer's thread, so
// a game that waits for a sound to end does what its headless replay does.
TEST(MixerDeviceTest, IsPlayingFollowsTheFrameClock) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string why;
  auto mixer = MixerAudioDevice::Open(why);
  unsetenv("SDL_AUDIODRIVER");
  if (!mixer) GTEST_SKIP() << "no mixer: " << why;
  AudioClip tone = Tone("tone", 0.1f);
  const int voice = mixer->Play(tone, 1, false);
  mixer->Update(1.0);  // the frame it was played in
  mixer->Update(1.05);
  EXPECT_TRUE(mixer->IsPlaying(voice));
  mixer->Update(1.2);  // no real time has passed, but the game's tenth of a second has
  EXPECT_FALSE(mixer->IsPlaying(voice));
}

}  // namespace
}  // namespace eng
