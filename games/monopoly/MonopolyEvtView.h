#pragma once
#include <functional>

#include "engine/base/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}

namespace Monopoly {

class MonopolyGameMg;

/// The short notice of passing Start or of a turn lost in jail. It closes by itself after a
/// second, or at a tap, once per opening.
class MonopolyEvtView : public eng::Component, public eng::IPointerClickHandler {
 public:
  eng::Ref<eng::Node> jailGo;
  eng::Ref<eng::Node> startGo;
  eng::Ref<MonopolyGameMg> game;
  std::function<void()> closeFun;
  float closeTime = 1;
  bool isClose = true;

  /// Shows the Start or the Jail notice. Opened again while open, it shows the new notice
  /// and keeps what was still to run, so no continuation is lost.
  void OnOpen(bool isStart, std::function<void()> callback);
  void OnClose();

  void Update() override;
  void OnPointerClick(eng::PointerEventData&) override { OnClose(); }
};

}  // namespace Monopoly
