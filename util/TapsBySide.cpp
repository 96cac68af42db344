/*
 * Turns one frame's input into a list of presses, each tagged with its half: the mouse first, then
 * touches, then action keys. The constructor does all the reading, and Add drops the presses of a
 * computer-played side, so Count needs no such check.
 */
#include "util/TapsBySide.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "util/PlayerKeys.h"

namespace dp {

// The comparison is strict: a point exactly on the middle line is blue's.
bool TapsBySide::IsRedHalf(eng::Vec2 p) { return p.y < eng::Engine::CanvasSize().y / 2; }

bool TapsBySide::TakenOutsidePlay(const eng::Input& input, int pointerId) {
  if (!eng::Engine::Exists() || &input != &eng::Engine::Get().input()) return false;
  const eng::Node* taker = eng::Engine::Get().events().PressTaker(pointerId);
  return taker && !taker->GetComponentInParent<PlayField>();
}

TapsBySide::TapsBySide(const eng::Input& input, bool blueIsAi, bool redIsAi) {
  if (input.GetMouseButtonDown() && !TakenOutsidePlay(input, eng::kMousePointerId))
    Add(input.mousePosition(), true, blueIsAi, redIsAi);
  for (const eng::Touch& t : input.touches())
    if (t.began && !TakenOutsidePlay(input, t.id)) Add(t.position, true, blueIsAi, redIsAi);
  const eng::Vec2 canvas = eng::Engine::CanvasSize();
  const float quarter = canvas.y / 4;
  // With a canvas 2436 high, red's key lands at y 609 and blue's at 1827, which Add sorts back to
  // their own halves.
  for (bool red : {true, false})
    if (input.GetKeyDown(PlayerKeys::For(red).action))
      Add({canvas.x / 2, red ? quarter : 3 * quarter}, false, blueIsAi, redIsAi);
}

void TapsBySide::Add(eng::Vec2 point, bool pointed, bool blueIsAi, bool redIsAi) {
  const bool red = IsRedHalf(point);
  if (red ? redIsAi : blueIsAi) return;
  taps_.push_back({point, red, pointed});
}

int TapsBySide::Count(bool red) const {
  return int(std::count_if(taps_.begin(), taps_.end(), [red](const SideTap& t) { return t.red == red; }));
}

}  // namespace dp
