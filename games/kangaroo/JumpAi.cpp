#include "games/kangaroo/JumpAi.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/scene/Node.h"
#include "games/kangaroo/KangarooJump.h"
#include "games/kangaroo/KangarooTuning.h"

namespace KanGarooGame {

JumpAi::JumpAi(eng::Node* jumper1, eng::Node* jumper2, INext<ISpaceMsg*>* spaceMsgRef, float jumpDistance,
               bool isRed, int aiLevel, eng::Node* sideFrame, const eng::Object* walkOwner)
    : Jumper1(jumper1),
      Jumper2(jumper2),
      SpaceMsgRef(spaceMsgRef),
      JumpDistance(jumpDistance),
      IsRed(isRed),
      AiLevel(std::clamp(aiLevel, 0, int(kTuning.missThreshold.size()) - 1)),
      sideFrame_(sideFrame) {
  if (walkOwner) {
    walkOwner_ = walkOwner->LifeToken();
    owned_ = true;
  }
}

bool JumpAi::WalkAlive() const {
  if (!SpaceMsgRef) return false;
  if (!owned_) return true;
  const auto alive = walkOwner_.lock();
  return alive && *alive;
}

float JumpAi::FrameX(const eng::Node* n) const {
  if (!n || !sideFrame_) return 0;
  return ToWorld(sideFrame_->InverseTransformPoint(n->position()).x);
}

void JumpAi::StartThink() {
  NeedBreak = false;
  tempList.clear();
  if (!WalkAlive() || !Jumper1 || !Jumper2) return;
  SpaceMsgRef->Reset();
  // The rear kangaroo leaps (the second one when level); a full leap lands between its
  // partner and JumpDistance beyond it.
  const float x1 = FrameX(Jumper1.get()), x2 = FrameX(Jumper2.get());
  jumper = x1 < x2 ? Jumper1 : Jumper2;
  anchor = x1 < x2 ? Jumper2 : Jumper1;
  const float ax = FrameX(anchor.get());
  line = {ax, ax + JumpDistance};
  FindCrossMsgs();
  // A full leap that would end in a gap after a piece of ground drops at that piece's
  // forward edge.
  if (tempList.size() >= 2 && !tempList.back()->IsGround()) {
    const ISpaceMsg* p = tempList[tempList.size() - 2];
    NeedBreak = true;
    targetX = p->WorldSpacePosX() + p->WorldSpaceWidth() * 0.5f;
  }
  // The pieces are the strip's: the plan keeps only the edge.
  tempList.clear();
}

void JumpAi::FindCrossMsgs() {
  ISpaceMsg* piece = nullptr;
  while (SpaceMsgRef->Next(piece)) {
    if (HasCrossSpace(*piece)) tempList.push_back(piece);
    else if (!tempList.empty()) break;
  }
}

bool JumpAi::HasCrossSpace(const ISpaceMsg& piece) const {
  const float half = piece.WorldSpaceWidth() * 0.5f;
  const float l = piece.WorldSpacePosX() - half, r = piece.WorldSpacePosX() + half;
  return (line.x <= r && r <= line.y) || (line.x <= l && l <= line.y) || (l <= line.x && r >= line.y);
}

bool JumpAi::Excute(eng::Random& random) {
  if (!NeedBreak || !Equals()) return false;
  NeedBreak = false;  // one chance per leap
  return !Noise(random);
}

bool JumpAi::Equals() const {
  if (!jumper) return false;
  // Asked after the step's move: the kangaroo that reaches the edge with the next step drops
  // now, on the lip, whatever the frame rate, instead of one step past it over the gap.
  float x = FrameX(jumper.get());
  if (const auto* jump = jumper->GetComponent<KangarooJump>())
    x += ToWorld(jump->NextPosition().x - jumper->localPosition().x);
  return x >= targetX;
}

bool JumpAi::Noise(eng::Random& random) const {
  return random.RangeFloat(0, 100) <= kTuning.missThreshold[size_t(AiLevel)];
}

}  // namespace KanGarooGame
