#pragma once
// A brush war game played in this process through the host, on the headless clock, with
// fingers on the two floating sticks and keys, as people would play it.
#include <map>

#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "games/brushwar/BrushMg.h"
#include "games/brushwar/BrushWarGameMg.h"
#include "games/brushwar/CanvasPaintMg.h"
#include "games/brushwar/PaintPropMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace BrushWarGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame("BrushWarGame", vsHuman, difficulty, frameSeconds) {}

  BrushWarGameMg* Mg() { return BrushWarGameMg::Instance(); }
  BrushMg* Brush(bool red) {
    eng::Node* n = Find(red ? "RedBrush" : "BlueBrush");
    return n ? n->GetComponent<BrushMg>() : nullptr;
  }
  CanvasPaintMg* Canvas() {
    eng::Node* n = Find("GameRt");
    return n ? n->GetComponent<CanvasPaintMg>() : nullptr;
  }
  /// A finger goes down in the side's half and pushes the stick in a direction (canvas: x
  /// right, y up), staying down; a zero direction holds it centred.
  void Push(bool red, eng::Vec2 dir) {
    eng::Joystick* stick = Brush(red)->Joystick.get();
    const eng::Vec2 base{562, red ? 500.f : 1900.f};
    auto it = fingers_.find(red);
    if (it == fingers_.end()) {
      const int id = NewFinger();
      fingers_[red] = {id, base};
      engine.input().QueueTouch(id, eng::TouchPhase::Began, base);
      Frame();
      it = fingers_.find(red);
    }
    const eng::Vec2 at = base + (dir.LengthSq() > 0 ? dir.Normalized() * (stick->radius() * 0.9f) : eng::Vec2{});
    it->second.second = at;
    engine.input().QueueTouch(it->second.first, eng::TouchPhase::Moved, at);
  }
  void Release(bool red) {
    auto it = fingers_.find(red);
    if (it == fingers_.end()) return;
    engine.input().QueueTouch(it->second.first, eng::TouchPhase::Ended, it->second.second);
    fingers_.erase(it);
  }
  /// Waits for the next power-up to be placed; null when none came.
  PaintPropMg* WaitForProp(float seconds = 10) {
    RunUntil([this] { return Mg() && Mg()->mPaintPropMg && !Mg()->mPaintPropMg->isTrriger; }, seconds);
    return Mg() ? Mg()->mPaintPropMg.get() : nullptr;
  }
  int Points(bool red) {
    const std::string s = Score(red);
    return s.empty() ? -1 : std::stoi(s);
  }

 private:
  std::map<bool, std::pair<int, eng::Vec2>> fingers_;
};

}  // namespace BrushWarGame::testing_support
