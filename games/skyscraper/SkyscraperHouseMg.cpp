/*
 * Carries one block from the hook to its end. Hang fastens it to the hook's body and Release drops
 * it once; from then on Update lets triggerTime grow while the factory says play is on, and a new
 * contact with another block sets it back to zero. When it reaches kTuning.countSeconds during a
 * lasting contact, the factory is told that the block counts. Touching the floor reports the block
 * as lost, even if it had counted before.
 */
#include "games/skyscraper/SkyscraperHouseMg.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/skyscraper/SkyscraperFactoryMg.h"
#include "games/skyscraper/SkyscraperSmoke.h"
#include "games/skyscraper/SkyscraperTuning.h"

namespace SkyscraperGame {
namespace {
bool Named(const eng::Node* n, const char* word) { return n && n->name().find(word) != std::string::npos; }
}  // namespace

void SkyscraperHouseMg::Start() {
  // A factory that is already set is kept; otherwise the search starts at the parent node.
  if (!mFactoryMg && node()->parent()) mFactoryMg = node()->parent()->GetComponentInParent<SkyscraperFactoryMg>();
}

void SkyscraperHouseMg::Hang(eng::Rigidbody* hook) {
  node()->SetActive(true);
  if (horseImg) horseImg->node()->SetActive(true);
  if (smokeParticleSystem) smokeParticleSystem->node()->SetActive(false);
  if (rd2D) {
    rd2D->SetAngularDrag(kTuning.hangAngularDrag);
    rd2D->SetLinearDrag(kTuning.hangLinearDrag);
  }
  if (fixedJoint2D) {
    fixedJoint2D->SetEnabled(true);
    fixedJoint2D->Connect(hook);
  }
}

void SkyscraperHouseMg::Release(eng::Node* into) {
  // Only the first call has an effect, so a repeat can't restart the timer or the sound.
  if (released_) return;
  released_ = true;
  triggerTime = 0;
  if (into) node()->SetParent(into, true);
  PlayRandom(audioClipsDownList);
  if (fixedJoint2D) fixedJoint2D->SetEnabled(false);
  if (rd2D) {
    rd2D->SetAngularDrag(kTuning.fallAngularDrag);
    rd2D->SetLinearDrag(kTuning.fallLinearDrag);
    rd2D->WakeUp();
  }
}

void SkyscraperHouseMg::Freeze() {
  // This also cancels a pending RemoveLater, which then no longer destroys a lost block.
  StopAllRoutines();
  if (rd2D) rd2D->SetType(eng::BodyType::Static);
}

void SkyscraperHouseMg::Update() {
  if (!mFactoryMg || !mFactoryMg->IsPlaying()) return;
  triggerTime += eng::Engine::Get().time().deltaTime();
  if (std::abs(node()->localPosition().y) > kTuning.farAway) {
    // Out of the tower first, so the tower never counts a block on its way out.
    if (mFactoryMg->sideRt) node()->SetParent(mFactoryMg->sideRt.get(), true);
    node()->Destroy();
  }
}

void SkyscraperHouseMg::OnCollisionEnter(const eng::Collision& c) {
  if (lost_) return;
  if (Named(c.other, "floor")) Lose();
  else if (Named(c.other, "house")) {
    // Each new contact restarts the wait, so a bouncing block has to settle before it counts.
    triggerTime = 0;
    // The knock plays once per block, and only for a hit faster than landSpeed.
    if (released_ && !landed_ && c.relativeVelocity.Length() > kTuning.landSpeed) {
      landed_ = true;
      PlayClip(landClip);
    }
  }
}

void SkyscraperHouseMg::OnCollisionStay(const eng::Collision& c) {
  // Only a block that was let go can count: one still on the hook may brush the tower's top.
  if (lost_ || isSuccess || !released_ || !mFactoryMg || !Named(c.other, "house")) return;
  if (triggerTime >= kTuning.countSeconds && mFactoryMg->IsPlaying()) Count();
}

void SkyscraperHouseMg::Count() {
  isSuccess = true;
  mFactoryMg->OnHouseCounted(this);
}

void SkyscraperHouseMg::Lose() {
  // Both collision handlers return on this flag, so a block is reported lost only once and can't
  // count afterwards.
  lost_ = true;
  if (horseImg) horseImg->node()->SetActive(false);
  PlayRandom(audioClipBoomList);
  if (auto* collider = node()->GetComponent<eng::Collider>()) collider->SetEnabled(false);
  if (rd2D) rd2D->SetEnabled(false);
  if (mFactoryMg) {
    if (smokeParticleSystem && mFactoryMg->SideY(node()) > kTuning.smokeBelow) {
      // The opposite of the block's own turn: 0.5 on the block and -0.5 here cancel out, which
      // keeps the cloud upright.
      smokeParticleSystem->node()->SetLocalRotation(-node()->localRotation());
      smokeParticleSystem->Play();
    }
    mFactoryMg->OnHouseLost(this);
  }
  StartRoutine(RemoveLater(kTuning.lostSeconds));
}

eng::Routine SkyscraperHouseMg::RemoveLater(float seconds) {
  co_await eng::WaitSeconds{seconds};
  node()->Destroy();
}

void SkyscraperHouseMg::PlayRandom(const std::vector<const eng::AudioClip*>& clips) {
  if (clips.empty()) return;
  // The upper bound is excluded: three clips give index 0, 1 or 2.
  PlayClip(clips[size_t(eng::Engine::Get().random().RangeExclusive(0, int(clips.size())))]);
}

void SkyscraperHouseMg::PlayClip(const eng::AudioClip* clip) {
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

}  // namespace SkyscraperGame
