/*
 * Checks the pad mapping as a plain function and then through a running game. The table test hands
 * pads built by value to KeysFor, with no engine and no latch involved. The second test queues pad
 * events into an in-process KnifeGame and reads the resulting keys, which brings in CurrentMode
 * and the latch. Its steps build on each other: the button pressed during play must still be down
 * after the game is left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/PadKeys.h"
#include "engine/Engine.h"
#include "tests/fixtures/InProcessGame.h"

namespace dp {
namespace {
using eng::PadAxis;
using eng::PadButton;
using Mode = PadKeys::Mode;

// Slots count from 1. The device number keeps its default, which KeysFor does not read.
eng::Gamepad Pad(int slot) {
  eng::Gamepad p;
  p.slot = slot;
  return p;
}
// Works on a copy and returns it, so calls can be nested to hold several buttons, or a button and
// a stick, on one pad.
eng::Gamepad With(eng::Gamepad p, PadButton b) {
  p.held[size_t(b)] = true;
  return p;
}
eng::Gamepad With(eng::Gamepad p, PadAxis a, float v) {
  p.axes[size_t(a)] = v;
  return p;
}

// What a pad's buttons and stick press, by its slot, the stored swap and whether a game runs.
TEST(PadKeys, MapsEachPadToItsSidesKeys) {
  struct Case {
    const char* what;
    eng::Gamepad pad;
    Mode mode;
    bool swapped;
    std::vector<std::string> keys;
  };
  // The stick values lie on both sides of the 0.4 dead zone: 0.3 and -0.39 press nothing, while
  // 0.7 and -0.7 together press two keys. With the swap against the computer, slot 1 is blue and
  // stays silent, and slot 2 gives red's "space".
  const Case cases[] = {
      {"first pad south plays red", With(Pad(1), PadButton::South), Mode::Game, false, {"space"}},
      {"second pad south plays blue", With(Pad(2), PadButton::South), Mode::Game, false, {"return"}},
      {"swapped: first pad plays blue", With(Pad(1), PadButton::South), Mode::Game, true, {"return"}},
      {"swapped: second pad plays red", With(Pad(2), PadButton::DpadUp), Mode::Game, true, {"w"}},
      {"d-pad", With(With(Pad(1), PadButton::DpadLeft), PadButton::DpadDown), Mode::Game, false, {"s", "a"}},
      {"stick up is up", With(Pad(2), PadAxis::LeftY, 0.8f), Mode::Game, false, {"up"}},
      {"stick left", With(Pad(1), PadAxis::LeftX, -1.f), Mode::Game, false, {"a"}},
      {"stick inside the dead zone", With(With(Pad(1), PadAxis::LeftX, 0.3f), PadAxis::LeftY, -0.39f), Mode::Game, false, {}},
      {"stick diagonal", With(With(Pad(1), PadAxis::LeftX, 0.7f), PadAxis::LeftY, -0.7f), Mode::Game, false, {"s", "d"}},
      {"right stick moves nothing", With(Pad(1), PadAxis::RightX, 1.f), Mode::Game, false, {}},
      {"east leaves the game", With(Pad(2), PadButton::East), Mode::Game, false, {"escape"}},
      {"north, west, start and back press nothing",
       With(With(With(With(Pad(1), PadButton::North), PadButton::West), PadButton::Start), PadButton::Back), Mode::Game,
       false, {}},
      {"a third pad plays no side", With(Pad(3), PadButton::South), Mode::Game, false, {}},
      {"against the computer blue's pad does nothing", With(With(Pad(2), PadButton::South), PadButton::East),
       Mode::GameVsComputer, false, {}},
      {"against the computer swapped: the first pad is blue's", With(Pad(1), PadButton::South), Mode::GameVsComputer, true, {}},
      {"against the computer red's pad plays", With(Pad(2), PadButton::South), Mode::GameVsComputer, true, {"space"}},
      {"menus: south confirms", With(Pad(2), PadButton::South), Mode::Menus, false, {"return"}},
      {"menus: east goes back", With(Pad(1), PadButton::East), Mode::Menus, true, {"escape"}},
      {"menus: stick down and d-pad right", With(With(Pad(1), PadAxis::LeftY, -0.9f), PadButton::DpadRight), Mode::Menus,
       false, {"down", "right"}},
      {"menus: any pad", With(Pad(5), PadButton::DpadUp), Mode::Menus, false, {"up"}},
  };
  for (const Case& c : cases) {
    auto keys = PadKeys::KeysFor(c.pad, c.mode, c.swapped);
    auto want = c.keys;
    // Sorted so that the order of the keys does not matter: left with down comes back as "s", "a"
    // and is compared as "a", "s".
    std::sort(keys.begin(), keys.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(keys, want) << c.what;
  }
}

// In the real host: the menus until a game loads, then the game's sides, and back again.
TEST(PadKeys, FollowTheHostFromMenusToAGame) {
  testing_support::InProcessGame game("KnifeGame", /*vsHuman=*/false, 1);
  auto& in = game.engine.input();
  // The second pad is connected so that there is a blue pad to be ignored once the game runs
  // against the computer.
  in.QueuePad({eng::PadEvent::Connect, 1});
  in.QueuePad({eng::PadEvent::Connect, 2});
  game.Frame();
  EXPECT_EQ(PadKeys::CurrentMode(), PadKeys::Mode::Menus);  // the host has not loaded the game yet
  ASSERT_TRUE(game.UntilPlay());
  EXPECT_EQ(PadKeys::CurrentMode(), PadKeys::Mode::GameVsComputer);
  in.QueuePad({eng::PadEvent::Button, 1, PadButton::South, true});
  in.QueuePad({eng::PadEvent::Button, 2, PadButton::South, true});
  game.Frame();
  EXPECT_TRUE(in.GetKey("space"));
  // "return" is blue's action key and also the menus' confirm key, so the same name is checked
  // again after leaving.
  EXPECT_FALSE(in.GetKey("return"));  // blue is the computer's

  // East leaves the game. The fire button still held is no Enter on the home screen until it
  // is pressed again.
  in.QueuePad({eng::PadEvent::Button, 1, PadButton::East, true});
  ASSERT_TRUE(game.RunUntil([] { return PadKeys::CurrentMode() == PadKeys::Mode::Menus; }, 3));
  // One more frame, so that the pads have been read under the menus' meaning before the keys are
  // checked.
  game.Frame();
  EXPECT_FALSE(in.GetKey("space"));
  // South and east are both still down here; without the latch they would show up as "return" and
  // "escape".
  EXPECT_FALSE(in.GetKey("return"));
  EXPECT_FALSE(in.GetKey("escape"));
  in.QueuePad({eng::PadEvent::Button, 1, PadButton::South, false});
  // The release needs a frame of its own: the latch drops its mark only on a read that finds the
  // button up.
  game.Frame();
  in.QueuePad({eng::PadEvent::Button, 1, PadButton::South, true});
  game.Frame();
  // Asks for a key that went down in this frame, so a key merely held would not pass.
  EXPECT_TRUE(in.GetKeyDown("return"));
}

}  // namespace
}  // namespace dp
