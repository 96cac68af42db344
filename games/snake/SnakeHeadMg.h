#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "games/snake/SnakeBodyMg.h"
#include "games/snake/SnakeTypes.h"

namespace eng {
class AudioSource;
class Collider;
class Joystick;
struct AudioClip;
}  // namespace eng

namespace SnakeGame {

/// A snake's head: it steps forward every `moveRunTime` and its segments follow; a person
/// steers it with the side's stick (or keys), the computer wanders and turns away when its
/// look-ahead ray meets the other snake. Every two seconds the snake grows by one segment,
/// spawned one spacing behind its tail along the way the tail crawls. A head that meets any
/// snake part ends the bout.
class SnakeHeadMg : public SnakeBodyMg {
 public:
  eng::Ref<eng::Joystick> joystick;
  bool isAi = false;
  std::string bodyPrefab, spawnEffectPrefab, crashEffectPrefab;
  eng::Ref<eng::Node> rayGo;
  std::vector<const eng::AudioClip*> audioClipList;
  eng::Ref<eng::AudioSource> audioSource;
  float rotationSpeed = kTuning.rotationSpeed;
  std::vector<eng::Ref<SnakeBodyMg>> bodyList;  ///< nearest to the head first
  int aiRayDist = kTuning.aiRayDist[2];
  float aiRayGain = kTuning.aiRayGain[2];
  float aiRayMaxTime = kTuning.aiRayMaxTime[2];
  float aiRayTime = 0;
  float AiRotationTimeMax = kTuning.AiRotationTimeMax;
  float AiRotionTime = 0;
  float targetPoint = 0;  ///< the computer's wanted heading, degrees; 0 faces up
  eng::RoutineHandle IDelayAddBody;
  float moveTime = 0;

  void InitHead(bool red, eng::Vec2 point, eng::Joystick* stick);
  void AddSnkeBody();
  void BodySort();
  void PlaySound(ESnakeSoundName name);
  /// The heading the head faces, degrees; 0 faces up.
  float Heading() const;

  void LateUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void OnMove();
  void RoleRotation();
  void OnAi();
  void OnAiRation();
  void LookAhead();
  void OnFail(bool headTrigger);
  void Turn(float heading, float factor);
  /// The stick's push, or the side's keys (zero when neither is pushed).
  eng::Vec2 ReadStick() const;
  eng::Routine DelayAddBody();
  eng::Node* Effect(const std::string& prefab, eng::Vec2 at);
};

}  // namespace SnakeGame
