#pragma once
#include "engine/base/Signal.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace FrameWork {
class TweenAni;
}

namespace BouncyBallGame {

/// The ball: flies in a straight line at a constant speed and bounces off every ReflectDir it
/// runs into. It moves in the fixed steps, so its path is the same at any frame rate and a long
/// frame cannot carry it through a rail.
class Ball : public eng::Component {
 public:
  eng::Vec2 RunDir;            ///< not normalised: the vertical part is ±1
  float volecity = 0;          ///< field units per second along RunDir
  bool run = false;
  eng::Signal<> OnDirChanged;  ///< raised whenever the direction is set or reflected
  eng::Ref<FrameWork::TweenAni> serveAni;  ///< the ball grows into place at a serve
  eng::Ref<eng::Node> view;                ///< the drawn ball, a child of the moving node

  eng::Vec2 CurrDir() const { return RunDir; }
  /// Where the ball is drawn, in the field's space: a little ahead of where the last fixed
  /// step left it.
  eng::Vec2 ShownPosition() const;
  float Volecity() const { return volecity; }

  /// A serve from the middle of the field: sideways by a random s in either direction, towards
  /// red with probability 51 in 100.
  void Initialize();
  /// Freezes the ball where it is.
  void Stop() { run = false; }

  /// The direction after meeting a surface with unit normal n. A ball already leaving the
  /// surface (or gliding along it) keeps its direction, so overlapping two surfaces, or
  /// touching one again on the way out, never turns it back into the wall.
  static eng::Vec2 Reflected(eng::Vec2 dir, eng::Vec2 n);
  /// The serve's direction for the three rolls of Initialize.
  static eng::Vec2 ServeDir(int a, int b, float s);

  void FixedUpdate() override;
  void LateUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace BouncyBallGame
