#include "games/bullfight/TapReader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "util/PlayerKeys.h"

namespace BullFightGame {

const std::vector<Tap>& TapReader::Read(const eng::Input& input) {
  taps_.clear();
  if (input.GetMouseButtonDown()) taps_.push_back({input.mousePosition()});
  stillDown_.clear();
  for (const eng::Touch& t : input.touches()) {
    // A finger we have not seen is new this frame, whatever its phase says by now.
    if (std::find(fingersDown_.begin(), fingersDown_.end(), t.id) == fingersDown_.end()) taps_.push_back({t.position});
    if (t.phase != eng::TouchPhase::Ended) stillDown_.push_back(t.id);
  }
  fingersDown_.swap(stillDown_);
  const float quarter = eng::Engine::CanvasSize().y / 4;
  for (bool red : {true, false})
    if (input.GetKeyDown(dp::PlayerKeys::For(red).action))
      taps_.push_back({{eng::Engine::CanvasSize().x / 2, red ? quarter : 3 * quarter}, false});
  return taps_;
}

}  // namespace BullFightGame
