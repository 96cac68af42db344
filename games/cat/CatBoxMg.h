#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/cat/CatTypes.h"

namespace eng {
class AudioSource;
class Collider;
class Image;
}  // namespace eng

namespace CatGame {

class CatFushBoxMg;

/// One side's cat: it slides under its player's finger (or keys), eats the fish that pass
/// over its mouth, and for blue against the computer moves itself under the lowest fish.
class CatBoxMg : public eng::Component {
 public:
  eng::Ref<eng::Node> catBoxRt;  ///< the cat, whose pivot is on the mouth line
  eng::Ref<eng::Node> parentRt;  ///< its box: finger points are turned into its space
  bool isRed = true;
  eng::Ref<eng::Image> headImg;
  std::string headSprRed, headSprBlue, headSprRedOpen, headSprBlueOpen;
  eng::Ref<eng::AudioSource> audioSource;  ///< the eating sound
  bool isAi = false;
  ECatState catState = ECatState::Idle;
  float aiTragetX = 0;
  float aiMoveSpeed = 500;
  float aiCheckTime = 0;
  float aiCheckTimeMax = 2;

  void OnMouseMove(eng::Vec2 screenPoint);
  void SetPoint(eng::Vec2 screenPoint);
  void OnEat(CatFushBoxMg& fish);
  void OnIdle();
  void OnAi();
  void OnAiMove();

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override { OnContact(other); }
  void OnTriggerStay(eng::Collider& other) override { OnContact(other); }

 private:
  void OnContact(eng::Collider& other);
  void OnKeys();
  void SetX(float x);
  eng::Routine DelayIdle();
  const std::string& HeadSprite(bool open) const;

  eng::RoutineHandle CDelayIdle;
};

}  // namespace CatGame
