#include "games/miner/ClampMg.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/miner/StoneMg.h"

namespace SuperMinersGame {

void ClampMg::UpdateState(EClampState state) {
  if (state == ClampState) return;
  ClampState = state;
  const float turn = state == EClampState::Open ? openAngle : state == EClampState::Close ? closeAngle : 0.f;
  // The right half is the left one mirrored, so the same turn spreads or pinches both.
  if (leftRt) leftRt->SetLocalRotation(-turn);
  if (rightRt) rightRt->SetLocalRotation(turn);
}

void ClampMg::RemoveStone() {
  if (StoneMg* stone = mStoneMg.get()) stone->node()->Destroy();
  mStoneMg = nullptr;
  for (const auto& child : node()->children()) {
    const std::string& name = child->name();
    if (!child->IsDestroying() && name != "left" && name != "right" && name != "dian") child->Destroy();
  }
}

void ClampMg::PlaySound(EClampSoundName name) {
  const size_t i = size_t(name);
  if (audioSource && i < audioClipsList.size()) audioSource->PlayOneShot(audioClipsList[i]);
}

void ClampMg::OnTriggerEnter(eng::Collider& other) {
  if (!canCatch || !canCatch() || mStoneMg) return;
  eng::Node* n = other.node();
  if (n->name() == "wall") {
    if (triggerCallback) triggerCallback(EStoneType::idle);
    return;
  }
  StoneMg* stone = n->GetComponent<StoneMg>();
  if (!stone || !stone->Claim(this)) return;
  // The catch hangs on the claw from here on, past its hinge, and travels with it.
  mStoneMg = stone;
  n->SetParent(node());
  n->SetLocalPosition({0, -carryOffset});
  n->SetLocalRotation(0);
  if (triggerCallback) triggerCallback(stone->stoneType);
  PlaySound(SoundFor(stone->stoneType));
}

}  // namespace SuperMinersGame
