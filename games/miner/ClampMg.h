#pragma once
#include <functional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "games/miner/SuperMinersTypes.h"

namespace eng {
class AudioSource;
struct AudioClip;
}  // namespace eng

namespace SuperMinersGame {

class StoneMg;

/// The claw at a rope's end. While its rope shoots out it stops at a wall or takes the first
/// free treasure it meets (carrying it from then on); anything else it touches, the other
/// claw included, it ignores.
class ClampMg : public eng::Component {
 public:
  eng::Ref<eng::Node> leftRt, rightRt;
  std::vector<const eng::AudioClip*> audioClipsList;  ///< by `EClampSoundName`
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<StoneMg> mStoneMg;  ///< the treasure carried, until it is cleared
  EClampState ClampState = EClampState::Idle;
  /// What the claw met (`idle` for a wall), while `canCatch` holds.
  std::function<void(EStoneType)> triggerCallback;
  /// Whether the claw is shooting out (only then does it stop at anything).
  std::function<bool()> canCatch;
  float carryOffset = 64;
  float openAngle = 20, closeAngle = -10;

  void UpdateState(EClampState state);
  /// Destroys the treasure carried and forgets it, and drops anything else hung on the claw.
  void RemoveStone();
  void PlaySound(EClampSoundName name);

  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace SuperMinersGame
