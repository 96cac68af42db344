#pragma once
#include <functional>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace TicTacToeGame {

/// One cell of the board: takes taps and shows the red or the blue mark.
class ToeItem : public eng::Component, public eng::IPointerClickHandler {
 public:
  bool HasData = false;
  bool IsRed = false;
  int Id = 0;
  eng::Ref<eng::Node> RedObject;
  eng::Ref<eng::Node> BlueObject;
  std::function<void(int)> Down;

  void Initialize(int id, std::function<void(int)> callback);
  void ResetState();
  void SetData(bool isRed);
  void SetScale(float s);
  /// A player's tap on the cell, by finger or by key.
  void Tap();

  void OnPointerClick(eng::PointerEventData&) override;

 private:
  void ShowTheTween();
  eng::TweenRef pop_;
};

}  // namespace TicTacToeGame
