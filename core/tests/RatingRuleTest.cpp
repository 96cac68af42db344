/*
 * Checks how stored day numbers outside their range are handled, first in the prompt rule itself
 * and then on the way out of the store.
 */
#include <gtest/gtest.h>

#include "catalog/LocalStorageUtil.h"
#include "core/GameBoxMg.h"
#include "context/PureSingleton.h"
#include "engine/Engine.h"

namespace {

TEST(RatingRule, StoredDaysOutOfRangeCountAsNeverAsked) {
  struct Case { float stored; int today; bool prompt; };
  // Three days are too few and four are enough: 10 to 13 against 10 to 14. The turn of the month
  // fits a count of 30 days: 2 + 30 - 28 = 4 prompts, 2 + 30 - 29 = 3 does not. By that count 32
  // to 5 would be 3, so its prompt comes from the range check.
  const Case cases[] = {
      {-1, 10, true},  {10, 13, false}, {10, 14, true},  {28, 2, true},   {29, 2, false},
      {3e9f, 10, true}, {1e30f, 10, true}, {-1e30f, 10, true}, {32, 5, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dp::GameBoxMg::ShouldPrompt(c.stored, c.today), c.prompt) << c.stored << " on day " << c.today;
}

TEST(RatingRule, StoredNumbersReadOnlyWithinTheirRange) {
  // Declared before the engine, so it is destroyed after it.
  dp::AppContext context;
  eng::Engine engine(eng::Engine::Options{});
  auto& store = engine.store();
  struct Case { double stored; float day; bool asBool; };
  // The fallback -1 replaces numbers outside 1 to 31, while 1.5 lies inside and keeps its
  // fraction. As a bool, only exactly 1 is true.
  const Case cases[] = {
      {15, 15, false}, {1, 1, true}, {2, 2, false}, {3e9, -1, false}, {1e30, -1, false},
      {1e300, -1, false}, {-1e300, -1, false}, {0, -1, false}, {1.5, 1.5f, false},
  };
  for (const auto& c : cases) {
    store.SetNumber("Game_IsScoreTime", c.stored);
    EXPECT_EQ(dp::LocalStorageUtil::GetNumber(dp::LocalStorageKey::IsScoreTime, -1, 1, 31), c.day) << c.stored;
    EXPECT_EQ(dp::LocalStorageUtil::GetBool(dp::LocalStorageKey::IsScoreTime), c.asBool) << c.stored;
  }
  store.SetNumber("Game_AdsFillRate", 1e300);
  EXPECT_EQ(dp::LocalStorageUtil::GetNumber("AdsFillRate", 1), 1.f);  // a float cannot hold it
}

}  // namespace
