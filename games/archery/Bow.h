#pragma once
#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ArcheryGame {

class Arrow;

/// A bow: its string, drawn back while an arrow is readied and snapping forward to release it.
/// Positions are in the bow's own space, the arrow pointing up.
class Bow : public eng::Component {
 public:
  eng::Vec2 startPoint, endPoint;  ///< the string's ends
  eng::Vec2 centerPoint;           ///< the string's middle, which is pulled
  eng::Ref<eng::Node> ArrowRect;   ///< where a readied arrow sits
  float normalY = 0;               ///< the middle's y at rest
  float MaxY = -100;               ///< the middle's y fully drawn
  float ChordProcess = 0;          ///< 0 at rest, 1 fully drawn, below 0 just after release
  float ChordWidth = 5;
  eng::Color ChordColor = eng::Color::White();

  /// Puts the arrow (or nothing, with an empty pack) on the string and draws it back; ignored
  /// while a release runs.
  void Ready(Arrow* arrow);
  /// Releases the string; a second release while one runs is ignored, so a shot ends once.
  void Shoot();
  /// At rest: no arrow, no tween, no listener.
  void ResetState();
  bool ShootingIs() const { return isShooting; }
  Arrow* ReadiedArrow() const;
  /// Raised when a release has let its arrow go.
  eng::Signal<>& OnShootEnd() { return onShootEnd; }

  void LateUpdate() override { DrawChord(); }
  void OnDraw(eng::DrawList& list) override;

 private:
  void DrawChord();
  void ShootArrow();
  void StopTweens();
  eng::Ref<Arrow> arrow;
  bool isShooting = false;
  eng::Signal<> onShootEnd;
  eng::TweenRef shootSequence, readyTweener;
};

}  // namespace ArcheryGame
