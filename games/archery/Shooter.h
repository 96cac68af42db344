#pragma once
#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace ArcheryGame {

class Arrow;
class ArrowPack;
class Bow;
class ShootAI;
class ShootTarget;

/// One side: its bow, its pack, its arrows of this map and how they are aimed. A person aims
/// by a finger (or the mouse) in the side's half: the bow turns to the line through the bow
/// and the finger, the string is drawn while it is down and the arrow flies when it lifts.
/// At a keyboard the side's left and right keys swing the aim and its action key draws and
/// releases. Blue against the computer is played by its ShootAI.
class Shooter : public eng::Component,
                public eng::IPointerDownHandler,
                public eng::IDragHandler,
                public eng::IPointerUpHandler {
 public:
  static constexpr int EmptyId = 999999;

  bool isRed = true;
  eng::Ref<Bow> bow;
  eng::Ref<ArrowPack> arrowPack;
  int PointId = EmptyId;
  float TargetAngle = 0;  ///< degrees, counter-clockwise, the angle the bow turns to
  bool isAI = false;
  std::unique_ptr<ShootAI> shootAI;
  eng::Ref<ShootTarget> shootTarget;
  /// Aiming and shooting are allowed (play runs and the game has not ended).
  bool Playing = false;

  eng::Signal<bool> OnArrowExhaust;  ///< isRed: every arrow of the map has ended its flight
  eng::Signal<bool> OnArrowDesEvent;

  Shooter();
  ~Shooter() override;

  void Initialize(bool isAi, int aiLevel, ShootTarget* target);
  /// A new map: the computer starts shooting.
  void StartGame();
  /// Clears the map's arrows (uncounted), refills the pack, rests the bow, drops pending
  /// timers and queued readies.
  void ResetState();
  /// Stops everything for good: the game has ended.
  void Stop();
  /// Aims along the line through the bow and a canvas point.
  void SetAngleFromPointer(eng::Vec2 point);
  /// Aims along a direction, at once (the computer).
  void SetAngle(eng::Vec2 dir);
  /// Takes an arrow (if any is left) and draws the string.
  void BowToReay();
  void OnArrowDes();
  int ShootArrowCount() const { return shootArrowCount; }
  int ArrowsTaken() const { return int(arrows.size()); }
  float CurrAngle() const;

  void OnPointerDown(eng::PointerEventData& e) override;
  void OnDrag(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;

  void FixedUpdate() override;
  void Update() override;

 private:
  void Press(int pointerId);
  void Release(int pointerId);
  void StartUseAI();
  void NextArrow();
  /// Runs fn when the running release ends, or now when none runs.
  void AfterRelease(void (Shooter::*fn)());
  void ReadKeys();
  eng::Vec2 BowWorldPos() const;
  int shootArrowCount = 0;
  std::vector<eng::Ref<Arrow>> arrows;
  bool readyQueued = false;  ///< a press waits for the running release to end
};

}  // namespace ArcheryGame
