#include <gtest/gtest.h>

#include <limits>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "games/snake/SnakeTuning.h"
#include "games/snake/tests/SnakeTable.h"
#include "util/Heading.h"

namespace SnakeGame {
namespace {
using testing_support::Table;

/// Red keeps crossing just in front of the computer's head, where its ray looks.
void CutAcross(Table& table) {
  SnakeHeadMg* blue = table.Head(false);
  SnakeHeadMg* red = table.Head(true);
  if (blue && red) table.Push(true, blue->Point() + dp::HeadingForward(blue->Heading()) * 250 - red->Point());
}

// The computer's look-ahead sees red only: whenever it turns away from what its ray met, a
// part of red's snake lies within the ray's reach, never just the computer's own body.
TEST(SnakeAi, TheRayTurnsAwayFromRedOnly) {
  size_t checked = 0;
  for (int level = 0; level < 3; ++level) {
    Table table(false, level);
    ASSERT_TRUE(table.UntilSnakes());
    size_t looks = 0;
    table.onFrame = [&] {
      CutAcross(table);
      const auto all = table.All("game_event", "name", "ai_look");
      if (all.size() == looks) return;
      looks = all.size();
      SnakeHeadMg* blue = table.Head(false);
      SnakeHeadMg* red = table.Head(true);
      ASSERT_TRUE(blue && red);
      const eng::Vec2 ray = blue->Point() + dp::HeadingForward(blue->Heading()) * kTuning.rayAhead;
      float nearest = eng::Vec2::Distance(ray, red->Point());
      for (auto& part : red->bodyList) nearest = std::min(nearest, eng::Vec2::Distance(ray, part->Point()));
      EXPECT_LE(nearest, float(kTuning.aiRayDist[size_t(level)]) + kTuning.bodyRadius + 10) << level;
    };
    table.RunUntil([&] { return !table.All("game_end").empty(); }, 60);
    table.onFrame = nullptr;
    checked += looks;
  }
  EXPECT_GE(checked, 4u);
}

// The three levels react to red in front of them sooner and sooner: over the same seeds,
// against a red who keeps cutting across, the time from red coming into the ray's reach to
// the computer turning away shrinks from level to level.
TEST(SnakeAi, HarderLevelsTurnAwaySooner) {
  double delay[3] = {0, 0, 0};
  for (int level = 0; level < 3; ++level) {
    double seen = 0, total = 0;
    size_t reactions = 0, looks = 0;
    for (uint64_t seed : {1, 2, 3, 4}) {
      Table table(false, level);
      table.engine.random().Seed(seed);
      ASSERT_TRUE(table.UntilSnakes());
      looks = 0;
      seen = -1;
      table.onFrame = [&] {
        CutAcross(table);
        SnakeHeadMg* blue = table.Head(false);
        const size_t now = table.All("game_event", "name", "ai_look").size();
        if (now > looks && seen >= 0) {
          total += seen;
          ++reactions;
        }
        if (now > looks || !blue || !table.Snake()->IsGameStart) seen = -1;
        looks = now;
        if (!blue || !table.Snake()->IsGameStart) return;
        const bool inView = !!table.engine.physics().Raycast(
            blue->rayGo->position(), dp::HeadingForward(blue->Heading()), float(blue->aiRayDist),
            1u << unsigned(SnakeGameMg::Layer(true)), true);
        if (!inView) seen = -1;
        else seen = seen < 0 ? 0 : seen + table.frame;
      };
      table.RunUntil([&] { return !table.All("game_end").empty(); }, 60);
      table.onFrame = nullptr;
    }
    ASSERT_GT(reactions, 3u) << level;
    delay[level] = total / double(reactions);
  }
  EXPECT_GT(delay[0], delay[1] * 1.3);
  EXPECT_GT(delay[1], delay[2] * 1.3);
}

}  // namespace
}  // namespace SnakeGame
