#pragma once
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng::test {

/// A headless engine fed with scripted touches, one frame per call.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : engine_(Engine::Options{}) { Log::SetQuiet(true); }

  Node* root() { return engine_.scene().root(); }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame(1 / 60.f);
  }
  void Down(int finger, Vec2 p) { Touch(finger, TouchPhase::Began, p); }
  void Move(int finger, Vec2 p) { Touch(finger, TouchPhase::Moved, p); }
  void Up(int finger, Vec2 p) { Touch(finger, TouchPhase::Ended, p); }
  void Tap(Vec2 p, int finger = 0) {
    Down(finger, p);
    Up(finger, p);
  }
  /// Moves a held finger from a to b in even steps, a frame each.
  void Drag(int finger, Vec2 a, Vec2 b, int steps) {
    for (int i = 1; i <= steps; ++i) Move(finger, Vec2::Lerp(a, b, float(i) / steps));
  }
  /// The canvas point at the centre of a node's rectangle.
  static Vec2 Centre(const Node* n) { return n->TransformPoint(n->rectMin() + n->size() * 0.5f); }

  Engine engine_;

 private:
  void Touch(int finger, TouchPhase phase, Vec2 p) {
    engine_.input().QueueTouch(finger, phase, p);
    Frame();
  }
};

}  // namespace eng::test
