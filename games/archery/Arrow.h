#pragma once
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace ArcheryGame {

/// One arrow: readied on a bow, then shot along its own up direction for lifeTime seconds,
/// through every target on its way. It flies on the fixed steps, so a long frame cannot carry
/// it past a target unseen.
class Arrow : public eng::Component {
 public:
  bool isRed = true;
  float MoveSpeed = 2600;  ///< canvas units per second
  float lifeTime = 5;      ///< seconds of flight
  eng::Ref<eng::Node> ShootNode;  ///< a released arrow flies under it
  bool IsShot = false;
  double ShootTime = 0;    ///< game time of release
  bool IsDes = false;
  /// Raised once when the flight ends (not when the arrow is cleared away with its map).
  eng::Signal<> OnArrowDes;

  bool RedIs() const { return isRed; }
  /// Shows it, ready to be put on a bow.
  void Initialize();
  /// Releases it: it leaves the bow for ShootNode where it is, and flies.
  void Shoot();
  /// Destroys it once, without raising OnArrowDes.
  void DesArrow();

  void FixedUpdate() override;
};

}  // namespace ArcheryGame
