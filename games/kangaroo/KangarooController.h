#pragma once
#include <memory>
#include <set>

#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace KanGarooGame {

class GoundData;
class GroundMgr;
class GroundPosition;
class JumpAi;
class KangarooJump;

/// One side of the race: its pair of kangaroos, its strip, its tap and the ground pieces it has
/// scored; against the computer, the blue side also runs the computer jumper.
class KangarooController : public eng::Component {
 public:
  KangarooController();
  ~KangarooController() override;

  bool isRed = true;
  bool isAi = false;
  eng::Ref<GroundMgr> groundMgr;
  GoundData* goundData = nullptr;       ///< owned by the minigame, which outlives its sides
  eng::Ref<KangarooJump> kj1, kj2;
  float jumpDistance = 1.8f;
  eng::Ref<eng::Node> clickBtn;         ///< the side's tap area and its hint
  eng::Ref<GroundPosition> groundPosition;
  std::set<int> scoreGroundIds;
  eng::Signal<int> OnScoreChanged;
  eng::Signal<> OnChangedAfter;
  eng::Signal<bool> OnDieAction;
  std::unique_ptr<JumpAi> JumpAiInstance;
  bool LoopUpDateAI = false;

  void Initialize(GoundData* data);
  void LoadMap();
  /// The side's tap: the rear kangaroo leaps, or the one in the air drops. Only while the race
  /// is on.
  void Jump();
  void OnGround(int instanceId);
  void OnDie();

  // The computer's hooks.
  void OnJump();
  void OnMapMoveEnd();
  void DelayJump(float delayTime);

  void FixedUpdate() override;

 private:
  eng::Routine Die();
  bool dying_ = false;
};

}  // namespace KanGarooGame
