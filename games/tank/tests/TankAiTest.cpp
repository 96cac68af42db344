#include <gtest/gtest.h>

#include <cmath>

#include "games/tank/TankAiBrain.h"
#include "games/tank/tests/TankTable.h"

namespace TankGame {
namespace {
using eng::Vec2;
using testing_support::Table;

constexpr float kArenaWidth = 840;

AiSenses See(Vec2 self, Vec2 red, float shellDistance = -1, Vec2 shellDir = {}) {
  AiSenses s;
  s.self = self;
  s.red = red;
  s.arenaWidth = kArenaWidth;
  if (shellDistance >= 0) s.nearestRedShell = AiSenses::Shell{shellDistance, shellDir};
  return s;
}

void ExpectHeading(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

// One computer tank through a fight: it patrols while red is far, flees when red comes close,
// holds still for a red shell 400 to 500 away, steers off when it comes closer, and picks up
// again by distance once the shell is gone.
TEST(TankAi, TheStateMachineFollowsDistancesAndShells) {
  struct Step {
    const char* what;
    AiSenses senses;
    EAiTankState state;
    Vec2 heading;
    bool drives;
  };
  const Vec2 self{100, 500};
  const Vec2 away = self.Normalized();
  const Step steps[] = {
      {"far: patrol", See(self, {0, -500}), EAiTankState::Attack, {-1, 0}, true},
      {"patrol turns at the right edge", See({300, 500}, {0, -500}), EAiTankState::Attack, {-1, 0}, true},
      {"patrol turns at the left edge", See({-300, 500}, {0, -500}), EAiTankState::Attack, {1, 0}, true},
      {"patrol keeps its way in between", See({0, 500}, {0, -500}), EAiTankState::Attack, {1, 0}, true},
      {"red close: flee", See(self, {100, 100}), EAiTankState::Flee, away - Vec2{100, 100}.Normalized(), true},
      {"shell at 450: hold still", See(self, {100, 100}, 450, {0, 1}), EAiTankState::AviodBullet, {}, false},
      {"shell at 500: still holding", See(self, {100, 100}, 500, {0, 1}), EAiTankState::AviodBullet, {}, false},
      {"shell at 350: steer off", See(self, {100, 100}, 350, {0, 2}), EAiTankState::AviodBullet, away - Vec2{0, 1}, true},
      {"red close does not end the dodge", See(self, {100, 300}, 300, {1, 0}), EAiTankState::AviodBullet,
       away - Vec2{1, 0}, true},
      {"shell gone: stand", See(self, {0, -500}), EAiTankState::Idel, {}, false},
      {"then by distance again", See(self, {0, -500}), EAiTankState::Attack, {-1, 0}, true},
  };
  TankAiBrain brain;
  for (const Step& s : steps) {
    brain.Think(s.senses);
    EXPECT_EQ(brain.aiState, s.state) << s.what;
    ExpectHeading(brain.aiTratetPath, s.heading, s.what);
    EXPECT_EQ(brain.Drives(), s.drives) << s.what;
  }
}

// The computer fires as often as its difficulty allows: 1.3 s, 0.8 s and 0.6 s apart.
TEST(TankAi, FiresAtTheRateOfItsDifficulty) {
  const float want[] = {1.3f, 0.8f, 0.6f};
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    Table table(false, difficulty);
    ASSERT_TRUE(table.Started());
    table.Run(4);
    auto shots = table.All("sound", "clip", "Sound/TankGame/shoot");
    ASSERT_GE(shots.size(), 3u) << difficulty;
    const double gap = (shots.back()["t"].get<double>() - shots.front()["t"].get<double>()) / double(shots.size() - 1);
    EXPECT_NEAR(gap, want[difficulty], 1.5 / 60) << difficulty;
  }
}

// In a real game the computer sees red's shells coming and dodges, and red's sticks are the
// only ones on screen.
TEST(TankAi, TheComputerDodgesRedShells) {
  Table table(false, 2);
  ASSERT_TRUE(table.Started());
  EXPECT_FALSE(table.engine.scene().root()->FindDeep("BlueSticks")->activeSelf());
  EXPECT_TRUE(table.engine.scene().root()->FindDeep("RedSticks")->activeSelf());
  TankMg* blue = table.Tank(false);
  bool stoodForAShell = false;
  table.onFrame = [&] {
    table.Push(true, false, table.Where(false) - table.Where(true));
    if (blue->aiState() == EAiTankState::AviodBullet && blue->aiTratetPath().LengthSq() == 0)
      stoodForAShell |= blue->tankRb2d->velocity().LengthSq() == 0;
  };
  table.Run(3);
  EXPECT_FALSE(table.All("game_event", "value", "AviodBullet").empty());
  EXPECT_TRUE(stoodForAShell);
}

}  // namespace
}  // namespace TankGame
