#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "games/knife/KnifeTypes.h"

namespace eng {
class AudioSource;
class BoxCollider;
class Image;
struct AudioClip;
}  // namespace eng

namespace KnifeGame {

/// One knife: ready in a side's hand, flying at the stake, stuck in it, or bouncing away.
/// Its origin is its point. It flies on the fixed steps, so no step carries it further than a
/// fraction of its collider and it cannot pass a knife or the stake unseen, whatever the frame
/// rate. Contacts of a step are weighed together once the step is done: a knife met in the same
/// step as the stake wins, so a knife never sticks through another one's handle.
class KnifeMg : public eng::Component {
 public:
  eng::Ref<eng::Node> knifeRt;
  bool isRed = true;
  eng::Ref<eng::Image> knifeImg;
  std::vector<std::string> sprList;  ///< pictures: 0 preset, 1 red, 2 blue
  float speed = 4000;
  EKnifeState knifeState = EKnifeState::Idle;
  EKnifeType knifeType = EKnifeType::fix;
  int knifeIndex = 0;  ///< its place in its clip
  eng::Ref<eng::BoxCollider> boxCollider;
  std::vector<const eng::AudioClip*> audioClipList;
  eng::Ref<eng::AudioSource> audioSource;
  /// Told once, when the knife stuck (true) or bounced (false), with its index.
  std::function<void(int index, bool hit)> ShootCallback;

  /// Makes it a side's ready knife in that side's hand.
  void Init(bool red);
  /// Makes it a preset knife on the stake, at the stake-local angle.
  void InitFix(float angle);
  void OnHit();
  void OnRebound();
  void PlayAni(EKnifeSoundName name);

  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void ResolveContacts();
  void Fly(float seconds);
  /// Puts the knife on the stake with its point just inside the rim where its line meets it.
  void StickInStake();
  void SetCollider(bool stuck);
  bool touchedStake_ = false;
  bool touchedKnife_ = false;
};

}  // namespace KnifeGame
