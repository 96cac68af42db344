#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "games/brushwar/BrushWarTypes.h"

namespace eng {
class Joystick;
}

namespace BrushWarGame {

class CanvasPaintMg;
class PaintPropMg;

/// One brush, steered by a person (stick or keys) or by the computer: it moves forward along
/// its heading, turns towards where it is told, and paints its colour wherever it goes.
/// Headings are degrees with 0 facing up (util/Heading.h).
class BrushMg : public eng::Component {
 public:
  eng::Ref<CanvasPaintMg> CanvasPaint;
  eng::Ref<eng::Node> SpeedPart;  ///< the speed streaks, shown while the speed lasts
  eng::Ref<eng::Joystick> Joystick;
  float MoveSpeedMax = 750;
  float MoveSpeed = 750;
  float RotationSpeed = 15;
  bool IsRed = true;
  bool IsAI = false;
  eng::Ref<eng::Node> BrushRt;
  float delayTime = 0;     ///< the computer's reaction delay to a power-up
  float beDelayTime = 0;
  float AiRotionTime = 0;
  float targetPoint = 0;   ///< the computer's wanted heading
  float scaleTimeMax = 5, beScaleTime = 0, speedTimeMax = 5, beSpeedTime = 0;

  eng::Vec2 Position() const;
  float Heading() const;
  /// The power-up's effect on this brush.
  void OnProp(EPaintPropType type);

  void Start() override;
  void Update() override;

 private:
  void CheckProp();
  void PersonMove(float dt);
  void AiMove(float dt);
  void onAiRation(float dt);
  void NewTarget();
  void Step(float heading, float dt);
  void Stamp();
  eng::Routine ScaleTime();
  eng::Routine SpeedTime();

  eng::RoutineHandle scaling_, speeding_;
};

}  // namespace BrushWarGame
