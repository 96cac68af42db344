#pragma once
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "games/kangaroo/ISpaceMsg.h"

namespace eng {
class Node;
class Random;
}  // namespace eng

namespace KanGarooGame {

/// The computer jumper: at the start of each leap it predicts where a full leap would land;
/// when that is a gap it plans to drop at the forward edge of the ground before it, and taps
/// when the leaping kangaroo passes that edge, unless its level's miss draw strikes. It reads
/// the side's frame, where every pair travels toward +x, so one rule serves either side.
class JumpAi {
 public:
  /// walkOwner, when given, is the scene object that holds the walk (the side's strip): the
  /// walk is read only while it lives.
  JumpAi(eng::Node* jumper1, eng::Node* jumper2, INext<ISpaceMsg*>* spaceMsgRef, float jumpDistance, bool isRed,
         int aiLevel, eng::Node* sideFrame, const eng::Object* walkOwner = nullptr);

  eng::Ref<eng::Node> Jumper1, Jumper2;
  INext<ISpaceMsg*>* SpaceMsgRef;  ///< the side's strip
  float JumpDistance;
  bool IsRed;
  int AiLevel;
  eng::Ref<eng::Node> jumper, anchor;
  eng::Vec2 line;                  ///< x: low end, y: high end of where a full leap can land
  std::vector<ISpaceMsg*> tempList;  ///< the pieces across `line` while planning, nearest first
  bool NeedBreak = false;
  float targetX = 0;

  /// Plans the leap that has just started.
  void StartThink();
  /// True when the controller should tap now (asked each physics step while it watches).
  bool Excute(eng::Random& random);
  /// The leaping kangaroo reaches targetX with the next physics step.
  bool Equals() const;
  /// The level's miss draw: true means no drop this time.
  bool Noise(eng::Random& random) const;
  void FindCrossMsgs();
  bool HasCrossSpace(const ISpaceMsg& piece) const;

 private:
  /// A kangaroo's x in the side's frame, in world units.
  float FrameX(const eng::Node* n) const;
  /// False once the walk's owner is gone.
  bool WalkAlive() const;
  eng::Ref<eng::Node> sideFrame_;
  std::weak_ptr<bool> walkOwner_;
  bool owned_ = false;
};

}  // namespace KanGarooGame
