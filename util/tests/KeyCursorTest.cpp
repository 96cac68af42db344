// The key cursor of the board and card games: where a step goes among places that come and
// go, and what the side's first press and later presses do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "util/KeyCursor.h"

namespace dp {
namespace {

// A row of four (0..3) under a row of three set half a step in (4..6), as cards lie.
std::vector<CursorSpot> Table() {
  std::vector<CursorSpot> s;
  for (int i = 0; i < 4; ++i) s.push_back({{157.f * float(i), 0}});
  for (int i = 0; i < 3; ++i) s.push_back({{90 + 157.f * float(i), 185}});
  return s;
}

TEST(KeyCursorStep, GoesToTheNearestOpenPlaceThatWayAndStopsAtTheEdge) {
  struct Case {
    const char* what;
    int from, dx, dy;
    std::vector<int> gone;
    int expected;
  };
  const Case cases[] = {
      {"right along the row", 0, 1, 0, {}, 1},
      {"right over a gone card", 1, 1, 0, {2}, 3},
      {"right at the end of the row stays", 3, 1, 0, {}, 3},
      {"left at the start of the row stays", 0, -1, 0, {}, 0},
      {"up into the row set in", 0, 0, 1, {}, 4},
      {"up from the row's end", 3, 0, 1, {}, 6},
      {"up from the top row stays", 5, 0, 1, {}, 5},
      {"down to the nearer of two", 5, 0, -1, {}, 2},
      {"down past a gone card to the other", 5, 0, -1, {2}, 1},
      {"right out of an emptied row, down the slope", 4, 1, 0, {5, 6}, 2},
      {"nowhere left to go", 0, 1, 0, {1, 2, 3, 4, 5, 6}, 0},
  };
  for (const Case& c : cases) {
    auto spots = Table();
    for (int g : c.gone) spots[size_t(g)].open = false;
    EXPECT_EQ(KeyCursor::Step(spots, c.from, c.dx, c.dy), c.expected) << c.what;
  }
}

class KeyCursorKeys : public ::testing::Test {
 protected:
  AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
  KeyCursor* cursor = nullptr;
  std::vector<CursorSpot> spots = Table();
  KeyCursorKeys() {
    eng::Log::SetQuiet(true);
    cursor = KeyCursor::Create(engine.scene().root(), "Cursor", true, PlayerKeys::Red, {160, 180}, 24);
  }
  /// The key goes down and up inside one frame; what the cursor read from it.
  int Press(const std::string& key) {
    engine.input().QueueKey(key, true);
    engine.input().QueueKey(key, false);
    engine.Frame(1.f / 60);
    const int picked = cursor->Read(engine.input(), spots);
    cursor->Show(true, spots);
    return picked;
  }
};

// The first press, even the action key, only brings the cursor out on the place nearest the
// middle; then the action key picks the place under it. Another side's keys do nothing.
TEST_F(KeyCursorKeys, TheFirstPressOnlyShowsTheCursor) {
  EXPECT_EQ(Press("return"), -1);
  EXPECT_FALSE(cursor->used());
  EXPECT_FALSE(cursor->node()->activeSelf());
  EXPECT_EQ(Press("space"), -1);
  EXPECT_TRUE(cursor->used());
  EXPECT_TRUE(cursor->node()->activeSelf());
  EXPECT_EQ(cursor->spot(), 5);  // the middle of the table is nearest the upper row's centre
  EXPECT_EQ(cursor->node()->localPosition(), spots[5].at);
  EXPECT_EQ(Press("space"), 5);
  EXPECT_EQ(Press("a"), -1);
  EXPECT_EQ(cursor->spot(), 4);
}

// A place that goes away under the cursor hands it to the nearest one left; with none left
// it hides.
TEST_F(KeyCursorKeys, ACursorOnAGonePlaceMovesToTheNearestOneLeft) {
  Press("w");
  ASSERT_EQ(cursor->spot(), 5);
  spots[5].open = false;
  cursor->Show(true, spots);
  EXPECT_EQ(cursor->spot(), 4);  // 4 and 6 are as near: the first one
  for (auto& s : spots) s.open = false;
  cursor->Show(true, spots);
  EXPECT_FALSE(cursor->node()->activeSelf());
  EXPECT_EQ(Press("space"), -1);
}

}  // namespace
}  // namespace dp
