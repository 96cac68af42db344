#pragma once
#include "engine/scene/Component.h"

namespace FoodieGame {

/// What a frog looks like at one moment; the animation states set it, FrogView draws it.
struct FrogPose {
  enum class Eyes { Open, Blink, Happy, Squint, Sad, Dizzy };
  Eyes eyes = Eyes::Open;
  float tongue = 0;   ///< 0 in the mouth .. 1 at the plate's centre
  float mouth = 0;    ///< how far the mouth is open, 0..1
  float smile = 0.3f; ///< -1 frown .. 1 grin
  float squash = 1;   ///< height of the body against its rest height
  float lean = 0;     ///< sideways shake in canvas units
  float blush = 0;
  float sick = 0;     ///< turns the skin a queasy olive
  float soot = 0;     ///< blackened by a bomb
  float tear = -1;    ///< phase of a falling tear, 0..1; below 0 none
  float spin = 0;     ///< radians, for dizzy eyes and the stars around the head
  bool stars = false;
};

/// Draws a frog in its node's space: the mouth at the origin, facing +y (the plate), feet
/// towards -y. A bow tie in the side's colour tells the two frogs apart.
class FrogView : public eng::Component {
 public:
  bool IsRed = true;
  float reach = 735;  ///< from the mouth to the plate's centre
  FrogPose pose;

  void OnDraw(eng::DrawList& list) override;

 private:
  void DrawBody(eng::DrawList& d) const;
  void DrawEyes(eng::DrawList& d) const;
  void DrawMouth(eng::DrawList& d) const;
  void DrawExtras(eng::DrawList& d) const;
};

}  // namespace FoodieGame
