#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioSource;
class FixedJoint;
class Image;
class Node;
class Rigidbody;
}  // namespace eng

namespace SkyscraperGame {

class SkyscraperFactoryMg;
class SkyscraperSmoke;

/// One block: hangs from the hook, falls when let go, counts once it has rested on its tower
/// for a second, and is lost when it touches the ground.
class SkyscraperHouseMg : public eng::Component {
 public:
  eng::Ref<eng::FixedJoint> fixedJoint2D;
  eng::Ref<eng::Image> horseImg;
  eng::Ref<SkyscraperSmoke> smokeParticleSystem;
  eng::Ref<eng::Rigidbody> rd2D;
  eng::Ref<SkyscraperFactoryMg> mFactoryMg;
  bool isRed = true;
  eng::Ref<eng::AudioSource> audioSource;
  std::vector<const eng::AudioClip*> audioClipBoomList;
  std::vector<const eng::AudioClip*> audioClipsDownList;
  const eng::AudioClip* landClip = nullptr;  ///< knocks when the block lands on its tower
  float triggerTime = 0;
  bool isSuccess = false;

  /// Fixes the block to the hook's body, picture shown and smoke hidden.
  void Hang(eng::Rigidbody* hook);
  /// Lets go: the block leaves the hook for `into` (the side's object) and falls freely.
  void Release(eng::Node* into);
  bool IsReleased() const { return released_; }
  bool IsLost() const { return lost_; }
  /// Stops the block where it is (the race is over).
  void Freeze();

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const eng::Collision& c) override;
  void OnCollisionStay(const eng::Collision& c) override;

 private:
  void Lose();
  void Count();
  void PlayRandom(const std::vector<const eng::AudioClip*>& clips);
  void PlayClip(const eng::AudioClip* clip);
  eng::Routine RemoveLater(float seconds);
  bool released_ = false;
  bool lost_ = false;
  bool landed_ = false;
};

}  // namespace SkyscraperGame
