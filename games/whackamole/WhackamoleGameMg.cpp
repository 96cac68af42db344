#include "games/whackamole/WhackamoleGameMg.h"

#include <string_view>

#include "core/GameMg.h"
#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "games/whackamole/MouseBoxMg.h"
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
  // The ripple takes the colour of the half it lands in, so each player sees their own taps.
  Ripple(data.position, data.position.y < eng::Engine::CanvasSize().y / 2);
}

void WhackamoleGameMg::Update() {
  if (HasEnded() || !dp::GameMg::Instance().IsGameStart() || !eng::Engine::Get().input().AnyKeyDown()) return;
  ReadKeys(true);
  if (!dp::GameMg::Instance().VsAI()) ReadKeys(false);
}

// A side's key hits its hole as a finger on the mole would; a press that finds no mole up
// ripples on the hole, so the player sees the key was taken.
void WhackamoleGameMg::ReadKeys(bool red) {
  const auto& keys = WhackamoleKeys.For(red);
  const eng::Input& input = eng::Engine::Get().input();
  for (size_t i = 0; i < keys.size() && i < holes.size(); ++i) {
    MouseBoxMg* hole = holes[i].get();
    if (!hole || !input.GetKeyDown(keys[i])) continue;
    if (hole->Hittable()) hole->OnHit();
    else Ripple(hole->node()->TransformPoint(hole->node()->rectMin() + hole->node()->size() * 0.5f), red);
  }
}

void WhackamoleGameMg::Ripple(eng::Vec2 screenPoint, bool red) {
  eng::Node* ripple = FreeRipple();
  if (!ripple) return;
  eng::Node* root = BaseRt ? BaseRt.get() : node();
  ripple->SetLocalPosition(root->InverseTransformPoint(screenPoint));
  auto* anim = ripple->GetComponent<dp::TapRipple>();
  if (!anim) return;
  if (anim->image) anim->image->SetColor(red ? dp::Palette::RedLight : dp::Palette::BlueLight);
  // It grows from nothing while fading in to a random opacity, then hides for reuse.
  const float alpha = eng::Engine::Get().random().RangeFloat(kTuning.RippleAlpha.min, kTuning.RippleAlpha.max);
  anim->Play({.time = kTuning.RippleTime, .toAlpha = alpha});
}

}  // namespace WhackamoleGame
