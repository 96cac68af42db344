#include "games/knife/KnifeMg.h"

#include <cmath>
#include <string_view>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Affine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/knife/KnifeGameMg.h"
#include "games/knife/KnifeTuning.h"
#include "games/knife/StakeBoxMg.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace KnifeGame {
namespace {
bool NameHas(const eng::Collider& c, std::string_view word) {
  return c.node() && c.node()->name().find(word) != std::string::npos;
}

/// Where a stuck knife's point sits on the stake, at the stake-local angle.
eng::Vec2 StuckPoint(float degrees) {
  return eng::Affine::Trs({}, degrees, {1, 1}).Apply({0, -(kTuning.StakeRadius - kTuning.Embed)});
}
}  // namespace

void KnifeMg::SetCollider(bool stuck) {
  if (!boxCollider) return;
  boxCollider->SetSize(stuck ? kTuning.HitColliderSize : kTuning.ShootColliderSize);
  boxCollider->SetOffset(stuck ? kTuning.HitColliderOffset : kTuning.ShootColliderOffset);
}

void KnifeMg::Init(bool red) {
  isRed = red;
  SetCollider(false);
  knifeState = EKnifeState::Idle;
  knifeType = red ? EKnifeType::red : EKnifeType::blue;
  node()->SetLocalPosition({0, red ? -kTuning.ReadyY : kTuning.ReadyY});
  node()->SetLocalRotation(red ? 0 : 180);
  if (!knifeImg) return;
  if (sprList.size() > 2) knifeImg->SetPicture(sprList[red ? 1 : 2]);
  // The new knife grows into the hand; only its picture, so its collider stays as it is.
  eng::Node* img = knifeImg->node();
  img->SetLocalScale(0.4f);
  eng::tween::Scale(img, 1.f, kTuning.ReadyPopTime)->SetEase(eng::Ease::OutBack);
}

void KnifeMg::InitFix(float angle) {
  knifeType = EKnifeType::fix;
  knifeState = EKnifeState::Idle;
  SetCollider(true);
  node()->SetLocalRotation(angle);
  node()->SetLocalPosition(StuckPoint(angle));
  node()->SetAsFirstSibling();  // under the stake's face, which hides the point
  if (knifeImg && !sprList.empty()) knifeImg->SetPicture(sprList[0]);
}

void KnifeMg::OnTriggerEnter(eng::Collider& other) {
  if (knifeState != EKnifeState::Shoot) return;
  if (NameHas(other, "stake")) touchedStake_ = true;
  else if (NameHas(other, "knife")) touchedKnife_ = true;
}

void KnifeMg::ResolveContacts() {
  const bool knife = touchedKnife_, stake = touchedStake_;
  touchedKnife_ = touchedStake_ = false;
  if (knifeState != EKnifeState::Shoot) return;
  if (knife) OnRebound();
  else if (stake) OnHit();
}

void KnifeMg::FixedUpdate() {
  if (knifeType == EKnifeType::fix) return;
  ResolveContacts();
  Fly(eng::Engine::Get().time().deltaTime());
}

void KnifeMg::Update() { ResolveContacts(); }

void KnifeMg::Fly(float seconds) {
  if (knifeState != EKnifeState::Shoot && knifeState != EKnifeState::Rebound) return;
  // Shooting, red flies up and blue down; bouncing, the other way.
  const float towardStake = isRed ? 1.f : -1.f;
  const float dir = knifeState == EKnifeState::Shoot ? towardStake : -towardStake;
  eng::Vec2 p = node()->localPosition();
  p.y += dir * speed * seconds;
  node()->SetLocalPosition(p);
  // A knife that got past the stake's centre met nothing on the way: it counts as a bounce, so
  // every throw resolves and a stage always ends.
  if (knifeState == EKnifeState::Shoot && p.y * towardStake > 0) {
    dp::GameEvent("KnifeGame", "knife_lost", dp::Sides::Name(isRed));
    OnRebound();
  }
  if (knifeState == EKnifeState::Rebound && std::abs(node()->localPosition().y) > kTuning.LeaveY) node()->Destroy();
}

void KnifeMg::StickInStake() {
  auto* game = KnifeGameMg::Instance();
  eng::Node* stake = game ? game->stakeBoxRt.get() : nullptr;
  if (!stake) return;
  // Placed as if the stake were at rest, so a punch under way does not set the knife askew.
  const float along = stake->localRotation();
  const float own = isRed ? 0.f : 180.f;
  node()->SetParent(stake, false);
  node()->SetLocalRotation(own - along);
  node()->SetLocalPosition(StuckPoint(own - along));
  node()->SetAsFirstSibling();
}

void KnifeMg::OnHit() {
  knifeState = EKnifeState::Hit;
  auto* game = KnifeGameMg::Instance();
  if (game && game->mStakeBoxMg) game->mStakeBoxMg->OnShake();
  StickInStake();
  if (game) game->PlayHitAni(node()->position(), isRed);
  if (ShootCallback) ShootCallback(knifeIndex, true);
  SetCollider(true);
  PlayAni(EKnifeSoundName::hit);
}

void KnifeMg::OnRebound() {
  auto* game = KnifeGameMg::Instance();
  if (game) game->PlayFailAni(node()->position(), isRed);
  node()->SetLocalRotation(isRed ? kTuning.ReboundTurnRed : kTuning.ReboundTurnBlue);
  PlayAni(EKnifeSoundName::trigger);
  knifeState = EKnifeState::Rebound;
  if (ShootCallback) ShootCallback(knifeIndex, false);
  if (boxCollider) boxCollider->SetEnabled(false);
}

void KnifeMg::PlayAni(EKnifeSoundName name) {
  if (!audioSource) return;
  const std::string tail = std::string("/") + SoundName(name);
  for (const eng::AudioClip* clip : audioClipList)
    if (clip && std::string_view(clip->name).ends_with(tail)) {
      audioSource->PlayOneShot(clip);
      return;
    }
}

}  // namespace KnifeGame
