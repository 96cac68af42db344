// A side's floating stick: its zone is the side's half, it appears under the finger and reads
// the push on the canvas, for either side.
#include <gtest/gtest.h>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Joystick.h"
#include "util/SideStick.h"

namespace dp {
namespace {

TEST(SideStick, EachSideTakesFingersOnItsOwnHalfOnly) {
  AppContext context;
  eng::Log::SetQuiet(true);
  eng::Engine engine{eng::Engine::Options{}};
  eng::Node* game = eng::Node::Create("Game", engine.scene().root());
  game->Stretch();
  eng::Joystick* red = SideStick(game, true, false, {"", {-300, -1000}});
  eng::Joystick* blue = SideStick(game, false, true, {"", {-300, -1000}});
  // Both sticks get the same hint offset. Blue's hint is turned half round and its offset negated,
  // so {-300, -1000} becomes {300, 1000}.
  EXPECT_EQ(game->FindDeep("BlueStick")->FindDeep("StickHint")->localRotation(), 180);
  EXPECT_EQ(game->FindDeep("BlueStick")->FindDeep("StickHint")->anchoredPosition(), (eng::Vec2{300, 1000}));

  struct Case {
    const char* what;
    eng::Vec2 down, push;
    bool redHeld, blueHeld;
  };
  const Case cases[] = {
      {"red's half, pushed up", {300, 400}, {0, 1}, true, false},
      {"blue's half, pushed left", {800, 2000}, {-1, 0}, false, true},
      {"just below the middle", {560, 1200}, {1, 0}, true, false},
  };
  // Each case uses a new finger id, so no case continues an earlier touch.
  int finger = 1;
  for (const Case& c : cases) {
    engine.input().QueueTouch(finger, eng::TouchPhase::Began, c.down);
    // The press gets a frame of its own, so the stick is already placed under the finger when the
    // move arrives.
    engine.Frame(1.f / 60);
    // The push is a unit vector times 200, long enough that the direction is expected to reach
    // full length and equal the push itself.
    engine.input().QueueTouch(finger, eng::TouchPhase::Moved, c.down + c.push * 200);
    engine.Frame(1.f / 60);
    EXPECT_EQ(red->held(), c.redHeld) << c.what;
    EXPECT_EQ(blue->held(), c.blueHeld) << c.what;
    // The direction is read from the side that should hold the finger; the other side was just
    // checked to be free.
    eng::Joystick* stick = c.redHeld ? red : blue;
    EXPECT_NEAR(stick->direction().x, c.push.x, 1e-4f) << c.what;
    EXPECT_NEAR(stick->direction().y, c.push.y, 1e-4f) << c.what;
    // The release ends the case and leaves both sticks free for the next one.
    engine.input().QueueTouch(finger++, eng::TouchPhase::Ended, c.down);
    engine.Frame(1.f / 60);
    EXPECT_FALSE(stick->held()) << c.what;
  }
}

}  // namespace
}  // namespace dp
