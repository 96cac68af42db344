#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Component.h"
#include "games/roadwar/RoadWarTypes.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace RoadWarGame {

class RoadWarGameMg;

/// One gate on one road: it rides down the road and changes the power of the dragon that
/// passes through it. Gates are pooled: a gate that is done hides until the next pair.
class BuffMg : public eng::Component {
 public:
  eng::Ref<eng::Node> buffRt;
  eng::Ref<eng::Image> panel;
  eng::Ref<eng::Text> text;
  eng::Ref<RoadWarGameMg> game;
  int Index = 0;
  bool IsRed = true;
  IBuffClass Buff;

  void InitBuff(int index, bool isLeft, bool red, IBuffClass buffData);
  /// Takes the gate off the road.
  void OnRemove();

  void Update() override;

 private:
  void OnMove(float dt);
};

}  // namespace RoadWarGame
