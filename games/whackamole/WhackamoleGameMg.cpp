#include "games/whackamole/WhackamoleGameMg.h"

#include <string_view>

#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "games/whackamole/WhackamoleTuning.h"
#include "util/GameEvent.h"
#include "util/Palette.h"
#include "util/Sides.h"
#include "util/TapRipple.h"

namespace WhackamoleGame {


WhackamoleGameMg* WhackamoleGameMg::Instance() { return dp::RunningGame<WhackamoleGameMg>(); }

void WhackamoleGameMg::InitData() {}

void WhackamoleGameMg::OnGarde(bool isRedWin) {
  if (HasEnded()) return;
  OnGardeBase(isRedWin);
  dp::GameEvent("WhackamoleGame", "mole_hit", dp::Sides::Name(isRedWin));
  if (GardeVal() >= kTuning.WinScore || GardeEnemyVal() >= kTuning.WinScore) GameEnd();
}

const eng::AudioClip* WhackamoleGameMg::FindClip(EMouseSound name) const {
  // Clips are registered by path; the last part of the path is the clip's own name.
  const std::string tail = std::string("/") + SoundName(name);
  for (const eng::AudioClip* clip : audioClipList)
    if (clip && std::string_view(clip->name).ends_with(tail)) return clip;
  return nullptr;
}

void WhackamoleGameMg::PlaySound(EMouseSound name) {
  if (!audioSource) return;
  const eng::AudioClip* clip = FindClip(name);
  if (!clip) return;
  // Moles pop up in bursts: one pop at a time is enough, while every hit is heard.
  if (name == EMouseSound::show && audioSource->isPlaying()) return;
  audioSource->PlayOneShot(clip);
}

eng::Node* WhackamoleGameMg::FreeRipple() {
  for (auto& ripple : triggerAinList)
    if (ripple && !ripple->activeSelf()) return ripple.get();
  eng::Node* made = eng::Engine::Get().resources().Instantiate(triggerAniPrefab, node());
  if (made) triggerAinList.push_back(made);
  return made;
}

void WhackamoleGameMg::OnPointerClick(eng::PointerEventData& data) {
  eng::Node* ripple = FreeRipple();
  if (!ripple) return;
  eng::Node* root = BaseRt ? BaseRt.get() : node();
  ripple->SetLocalPosition(root->InverseTransformPoint(data.position));
  auto* anim = ripple->GetComponent<dp::TapRipple>();
  if (!anim) return;
  // The ripple takes the colour of the half it lands in, so each player sees their own taps.
  const bool redHalf = data.position.y < eng::Engine::CanvasSize().y / 2;
  if (anim->image) anim->image->SetColor(redHalf ? dp::Palette::RedLight : dp::Palette::BlueLight);
  // It grows from nothing while fading in to a random opacity, then hides for reuse.
  const float alpha = eng::Engine::Get().random().RangeFloat(kTuning.RippleAlpha.min, kTuning.RippleAlpha.max);
  anim->Play({.time = kTuning.RippleTime, .toAlpha = alpha});
}

}  // namespace WhackamoleGame
