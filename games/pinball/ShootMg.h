#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {
class AudioClip;
class AudioSource;
class Node;
class Random;
class Text;
}  // namespace eng

namespace PinballGame {

class line1Mg;

/// A side's launcher at its end wall. A person aims with a press anywhere on the screen (or
/// the side's direction keys) and fires on release (or the action key); the computer aims at
/// once and fires. Either way the balls go one every 0.3 s, all in the same direction.
/// Blue's launcher is turned half a turn, so its local directions are mirrored on screen.
class ShootMg : public eng::Component {
 public:
  bool isRed = true;
  bool isAi = false;
  eng::Ref<eng::Node> cellBoxRt;
  eng::Ref<eng::Node> shootRt;   ///< the pointer is measured from here (the barrel's pivot)
  eng::Ref<eng::Node> muzzleRt;  ///< the turning barrel
  eng::Ref<eng::Node> ballRt;    ///< the ball at the barrel's mouth, where balls start
  eng::Vec2 pathV2{0, 1};
  eng::Ref<eng::Text> bulletTxt;
  int bulletNum = 0;
  eng::Ref<eng::Node> directionBoxRt;
  eng::Ref<line1Mg> mLineMg, mLineMg2;
  float aiRotation = 0;
  bool isShoot = false;
  float shootTime = 0;
  const eng::AudioClip* shootClip = nullptr;
  eng::Ref<eng::AudioSource> audioSource;

  /// The start of this side's turn with n balls.
  void Refresh(int n);
  void OnAiRation();
  /// Turns the barrel towards a screen point.
  void OnRatotion(eng::Vec2 screenPoint);
  void OnRayCast();
  void OnRayCastLine2(eng::Vec2 point, eng::Vec2 direction);
  void OnShoot();
  /// The mouth in field coordinates.
  eng::Vec2 getBallPoint() const;
  /// Nothing more is fired (the game has ended).
  void Stop();

  /// The computer's barrel angle in degrees from straight at red, by difficulty (0 easy,
  /// 1 normal, 2 hard); any other value keeps the previous angle.
  static float AiAngle(int mode, eng::Random& random, float previous);

  void Awake() override;
  void Update() override;

 private:
  struct Press {
    bool held = false;      ///< a pointer is down, or lifted this frame
    bool released = false;  ///< the last pointer lifted this frame
    eng::Vec2 at;
  };
  static Press ReadPointer();
  void Fire();
  void TurnBy(float degrees);
  /// The direction the barrel points, in field terms.
  eng::Vec2 BarrelPath() const;
  void ShowBullets();
  void ShowLines(bool first, bool second);
  int StruckLayerMask() const;
  bool fired_ = false;  ///< this turn's volley has begun: no more aiming until the next turn
};

}  // namespace PinballGame
