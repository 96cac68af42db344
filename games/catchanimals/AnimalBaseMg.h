#pragma once
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/catchanimals/CatchAnimalsTypes.h"

namespace eng {
class Animator;
class AudioSource;
class CircleCollider;
class Rigidbody;
struct AudioClip;
struct Collision;
}  // namespace eng

namespace dp {
class Trail;
}

namespace CatchAnimalsGame {

/// One animal on the field: a sheep that wanders, turns away from walls and flees from
/// shepherds, or a bomb that lies still. Either can be carried off and dropped into a pen.
class AnimalBaseMg : public eng::Component {
 public:
  std::string Id;
  eng::Ref<eng::Rigidbody> Rd2;
  float MoveSpeed = 3;
  EAnimalState AnimalState = EAnimalState::Idl;
  EAnimalType AnimalType = EAnimalType::SmallSheep;
  eng::Ref<eng::Node> AnimalBoxRt;  ///< the turning body
  eng::Ref<eng::Node> BoomGo;       ///< the bomb picture
  eng::Ref<eng::Node> SheepGo;      ///< the sheep picture
  eng::Ref<eng::CircleCollider> _collider2D;
  eng::Ref<eng::Animator> SheepAni;
  float RotationSpeed = 2;
  int FenceIndex = -1;
  eng::Ref<eng::AudioSource> audioSource;
  std::vector<const eng::AudioClip*> audioCLipList;
  const eng::AudioClip* sheepAudioClip = nullptr;
  eng::Ref<dp::Trail> trailRd;
  eng::Ref<eng::Node> RunRoleGo;  ///< the shepherd it flees from
  float AnimalAngle = 0;
  float ToAngle = 0;
  float rotationTime = 0;

  bool IsSheep() const { return AnimalType != EAnimalType::Boom; }
  eng::Vec2 Position() const;

  void Init(EAnimalType type);
  /// Free on the field again, walking where it faces.
  void Refresh();
  void SetToAngle(float deg);
  void PlayBleat();
  /// Carried off by a shepherd: gone from the field.
  void OnCatch();
  /// Put into pen p at the place.
  void OnFence(int p, eng::Vec2 place);
  /// Blown out of its pen: it flies to the place, then is free; `landed` runs as it lands.
  void FlyOut(eng::Vec2 place, std::function<void()> landed);
  /// What the look-ahead sensor met.
  void OnTriggerRation(const std::string& otherName);

  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const eng::Collision& c) override;
  void OnCollisionExit(const eng::Collision& c) override;

 private:
  void Walk(float dt);
  void FleeCheck();
  float Radius() const;
  float FreeRotationSpeed() const;
  int walls_ = 0;  ///< walls and fences touched now
  eng::TweenRef fly_;
};

}  // namespace CatchAnimalsGame
