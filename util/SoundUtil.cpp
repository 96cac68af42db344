/*
 * Plays the interface sounds and the background music through two audio sources on one node, held
 * in a slot of the current AppContext. Init loads the clips and must run before either play call
 * has something to play. The mute flag is read only when the music is started.
 */
#include "util/SoundUtil.h"

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace dp {
namespace {
struct SoundSlot { eng::Ref<SoundUtil> instance; };
// Indexed by ESoundName's value, so the order must match the enum.
const char* const kSoundNames[] = {"game_sound_tap"};
}  // namespace

SoundUtil& SoundUtil::Instance() {
  auto& slot = AppContext::Current().Get<SoundSlot>();
  if (!slot.instance) slot.instance = eng::Node::Create("AudioManger")->AddComponent<SoundUtil>();
  return *slot.instance;
}

void SoundUtil::Awake() {
  // A SoundUtil added to a node directly, not through Instance(), thus becomes the shared one too.
  AppContext::Current().Get<SoundSlot>().instance = this;
  bgSource = node()->AddComponent<eng::AudioSource>();
  bgSource->channel = eng::AudioChannel::Music;
  soundSource = node()->AddComponent<eng::AudioSource>();
}

void SoundUtil::SetIsMute(bool m) {
  isMute_ = m;
  eng::Log::Info(std::string("music muted: ") + (m ? "yes" : "no"));
}

void SoundUtil::Init() {
  auto& res = eng::Engine::Get().resources();
  bgMusicClip = res.LoadClip("Sound/bg");
  // Emptied first, since PlaySoundClip plays each match and a clip listed twice would sound twice.
  soundAudioClips.clear();
  for (const char* name : kSoundNames)
    if (auto* clip = res.LoadClip(std::string("Sound/") + name)) soundAudioClips.push_back(clip);
}

void SoundUtil::PlaySoundClip(ESoundName name, float volumeScale) {
  if (!soundSource) return;
  std::string wanted = std::string("Sound/") + kSoundNames[size_t(name)];
  for (auto* clip : soundAudioClips)
    if (clip->name == wanted) {
      soundSource->clip = clip;
      soundSource->loop = false;
      soundSource->PlayOneShot(clip, volumeScale);
    }
}

void SoundUtil::PlayBGMusic() {
  if (isMute_ || !bgMusicClip || !bgSource) return;
  bgSource->clip = bgMusicClip;
  bgSource->loop = true;
  bgSource->Play();
}

void SoundUtil::StopBgMusic() {
  if (!bgSource) return;
  bgSource->Stop();
  bgSource->loop = false;
  bgSource->clip = nullptr;
}

}  // namespace dp
