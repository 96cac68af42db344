#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "games/archery/ArcheryTuning.h"
#include "util/ObjectPool.h"

namespace ArcheryGame {

class TargetItem;

/// The target wheel: the map's layout of targets, the wheel's motion, and which targets are
/// down. The wheel turns on the fixed steps while play runs; a target that an arrow crosses
/// first falls and scores for the arrow's side.
class ShootTarget : public eng::Component {
 public:
  using RotateType = ArcheryGame::RotateType;

  /// One record serves both for a layout of targets and for a wheel motion.
  struct LevelVessel {
    eng::AnimationCurve Curve;  ///< the easing of one sweep on [0, 1]; a linear sweep without keys
    RotateType RoType = RotateType::None;
    eng::Vec2 Angle;            ///< x start, y end of a sweep, degrees
    float AngleTime = 0;        ///< seconds per sweep
    std::vector<eng::Vec2> ItemsAnchorPos;
  };

  std::vector<LevelVessel> rotateData;  ///< the motions to choose from
  std::vector<LevelVessel> levelsData;  ///< the layouts to choose from
  std::string targetItemTemp;           ///< template path of a target
  bool Running = false;                 ///< the wheel turns only while play runs

  eng::Signal<> OnCurrLevelEnd;
  eng::Signal<bool> OnAddScore;         ///< isRed
  eng::Signal<float> OnRotateUpdate;    ///< the wheel's angle

  /// Lays out a new random map: a layout with a motion copied into it, the wheel at 0.
  void LoadMap();
  /// A target was crossed; the first crossing of a standing target scores.
  void OnTarget(int index, bool isRed);
  /// Hides every live target into the pool.
  void ClearAll();

  void Awake() override;
  /// Standing targets within maxDis of the line through linePoint along lineDir, with the
  /// wheel turned to rotateAngle degrees.
  int CrossItemCount(eng::Vec2 lineDir, eng::Vec2 linePoint, float rotateAngle, float maxDis) const;

  bool NeedRotate() const;
  eng::Vec2 RotateAngle() const;
  float RotateSpeed() const;  ///< degrees per second of the average sweep, 0 when still
  float CurrAngle() const { return currAngle; }
  /// The wheel's angle after that many more seconds of its motion.
  float AngleAfter(float seconds) const;
  /// Seconds until the wheel next passes the angle, following its motion the way it really
  /// turns (to and fro, or jumping back); -1 when it never comes there.
  float TimeUntilAngle(float angle) const;
  int TargetCount() const { return int(livesData.size()); }
  int StandingCount() const;
  bool Standing(int index) const;
  const std::vector<eng::Ref<TargetItem>>& LiveTargets() const { return liveTargets; }

  /// Motions that would divide by zero or carry infinities are refused, each with a log line,
  /// and dropped; true when all were sound.
  static bool RefuseBadMotions(std::vector<LevelVessel>& motions);

  void FixedUpdate() override;

 private:
  /// Where the motion's clock stands: seconds into the sweep and the way it runs.
  struct Clock {
    float time = 0;
    float dir = 1;
  };
  Clock Advanced(Clock c, float seconds) const;
  float AngleAt(float time) const;
  void RotateTarget(float stepTime);
  void SetWheelAngle(float degrees);

  std::optional<LevelVessel> currVessel;
  dp::ObjectPool<TargetItem> hideTargets;  ///< the hidden targets, shown again for a new map
  std::vector<eng::Ref<TargetItem>> liveTargets;  ///< this map's targets, in layout order
  float timeCurr = 0;
  float timeDir = 1;
  int currShootCount = 0;
  std::vector<bool> livesData;
  std::vector<eng::Vec2> itemsWorldPos;
  float currAngle = 0;
};

}  // namespace ArcheryGame
