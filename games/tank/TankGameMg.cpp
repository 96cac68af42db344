/*
 * Keeps both sides' armour as the score, ends the game when either runs out, and supplies shells,
 * track marks and hit pops. Shells and marks come from lists that are searched for a free entry
 * first and grow by one new instance when there is none, while a pop is instantiated for each hit.
 * Points passed between these methods are in the units of the arena node, gameBoxRt.
 */
#include "games/tank/TankGameMg.h"

#include <limits>
#include <string_view>

#include "core/GameMg.h"
#include "core/RunningGame.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "games/tank/FootPrintMg.h"
#include "games/tank/TankBulletMg.h"
#include "games/tank/TankTuning.h"
#include "util/GameEvent.h"
#include "util/Sides.h"
#include "util/TapRipple.h"

namespace TankGame {

TankGameMg* TankGameMg::Instance() { return dp::RunningGame<TankGameMg>(); }

void TankGameMg::InitData() {}

eng::Node* TankGameMg::Arena() {
  TankGameMg* game = Instance();
  return game ? game->gameBoxRt.get() : nullptr;
}

// Going through the world position makes nodes under different layers comparable. With no arena,
// the node's local position is returned instead.
eng::Vec2 TankGameMg::ArenaPointOf(const eng::Node* n) {
  eng::Node* arena = Arena();
  return arena ? arena->InverseTransformPoint(n->position()) : n->localPosition();
}

void TankGameMg::InitView() {
  // Shake puts the box back here before each new shake, so this must be read while the box is at
  // rest.
  if (shakeBoxRt) shakeRest_ = shakeBoxRt->anchoredPosition();
}

void TankGameMg::GameStart() {
  SetScore(kTuning.startArmour, true);
  SetScore(kTuning.startArmour, false);
}

void TankGameMg::OnGarde(bool isRedHurt) {
  // A shell that lands outside play or after the end costs no armour and cannot end the game
  // again.
  if (HasEnded() || !dp::GameMg::Instance().IsGameStart()) return;
  if (isRedHurt) SetRedScore(GardeVal() - 1);
  else SetEnemyScore(GardeEnemyVal() - 1);
  dp::GameEvent("TankGame", "hit", dp::Sides::Name(isRedHurt));
  Shake();
  if (GardeVal() <= 0 || GardeEnemyVal() <= 0) GameEnd();
}

// A hit during a shake starts again from the arena's rest position, so shakes that overlap
// never leave the arena off its place.
void TankGameMg::Shake() {
  eng::Node* box = shakeBoxRt.get();
  if (!box) return;
  eng::tween::Kill(box);
  box->SetAnchoredPosition(shakeRest_);
  eng::tween::ShakePosition(box, kTuning.shakeTime, kTuning.shakeStrength, kTuning.shakeVibrato,
                            kTuning.shakeRandomness);
}

TankBulletMg* TankGameMg::FreeBullet() {
  for (auto& shell : bulletList)
    if (shell && !shell->InFlight()) return shell.get();
  eng::Node* parent = bulletLayer ? bulletLayer.get() : gameBoxRt.get();
  eng::Node* made = eng::Engine::Get().resources().Instantiate(bulletPrefab, parent);
  auto* shell = made ? made->GetComponent<TankBulletMg>() : nullptr;
  // Listing the new shell lets later shots reuse it and lets GetBulletDistMin find it.
  if (shell) bulletList.push_back(shell);
  return shell;
}

void TankGameMg::AddBullet(bool red, eng::Vec2 point, eng::Vec2 path) {
  if (TankBulletMg* shell = FreeBullet()) shell->Init(red, point, path);
}

// Considers only red shells in flight. With two of them at 300 and 180, the second replaces the
// first and is returned with its direction.
TankGameMg::NearShell TankGameMg::GetBulletDistMin(eng::Vec2 tankPoint) const {
  NearShell near;
  near.distance = std::numeric_limits<float>::max();
  for (const auto& shell : bulletList) {
    if (!shell || !shell->InFlight() || !shell->isRed) continue;
    const float d = eng::Vec2::Distance(ArenaPointOf(shell->node()), tankPoint);
    if (d < near.distance) near = {shell.get(), d, shell->GetPathV2()};
  }
  // With no red shell in the air a fresh NearShell is returned, so callers test its shell pointer
  // and never see the huge starting distance.
  return near.shell ? near : NearShell{};
}

FootPrintMg* TankGameMg::FreeFootPrint() {
  // A mark becomes free when its fade has hidden it, so the list grows only while all the marks in
  // it are still showing.
  for (auto& print : foodProintList)
    if (print && print->Free()) return print.get();
  eng::Node* parent = printLayer ? printLayer.get() : gameBoxRt.get();
  eng::Node* made = eng::Engine::Get().resources().Instantiate(footPrintPrefab, parent);
  auto* print = made ? made->GetComponent<FootPrintMg>() : nullptr;
  if (print) foodProintList.push_back(print);
  return print;
}

void TankGameMg::AddFootPrint(eng::Vec2 point, float deg) {
  if (FootPrintMg* print = FreeFootPrint()) print->Init(point, kTuning.footPrintTime, deg);
}

void TankGameMg::AddTriggerAni(eng::Vec2 point) {
  eng::Node* parent = effectLayer ? effectLayer.get() : gameBoxRt.get();
  eng::Node* made = eng::Engine::Get().resources().Instantiate(triggerAniPrefab, parent);
  auto* pop = made ? made->GetComponent<dp::TapRipple>() : nullptr;
  if (!pop) return;
  // The pop grows from nothing while it fades to a random opacity, then goes.
  made->SetLocalPosition(point);
  // The random turn and end opacity keep repeated pops from looking alike.
  made->SetLocalRotation(eng::Engine::Get().random().RangeFloat(0, 360));
  const float alpha = eng::Engine::Get().random().RangeFloat(kTuning.triggerAlphaMin, kTuning.triggerAlphaMax);
  pop->Play({.time = kTuning.triggerAniTime,
             .fromAlpha = 1,
             .toAlpha = alpha,
             .scaleEase = eng::Ease::OutBack,
             .alphaEase = eng::Ease::OutBack,
             .hideAtEnd = false});
}

const eng::AudioClip* TankGameMg::GetClip(ETankSound name) const {
  // Clips are registered by path; the last part of the path is the clip's own name.
  const std::string tail = std::string("/") + SoundName(name);
  // The leading slash makes the whole last part match: for a clip called "hit", "a/hit" fits and
  // "a/bighit" does not.
  for (const eng::AudioClip* clip : audioClipList)
    if (clip && std::string_view(clip->name).ends_with(tail)) return clip;
  // Callers have to expect null when no listed clip carries the name.
  return nullptr;
}

}  // namespace TankGame
