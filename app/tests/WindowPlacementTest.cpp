/*
 * Checks that Fit shrinks, grows or moves a rectangle into the usable area, and that a place
 * written by Store is read back by Stored, which gives none once the width is spoiled.
 */
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"

namespace app {
namespace {

TEST(WindowPlacement, FitKeepsTheWindowInsideTheUsableArea) {
  // Spans x 0 to 1920 and y 30 to 1040, so a 450 by 600 window from far away ends at 1920 - 450 =
  // 1470 and 1040 - 600 = 440.
  const WindowRect usable{0, 30, 1920, 1010};  // a panel along the top
  struct Case {
    const char* name;
    WindowRect wanted, fitted;
  };
  const Case cases[] = {
      {"fits as it is", {100, 50, 450, 974}, {100, 50, 450, 974}},
      {"taller than the display", {100, 100, 450, 2000}, {100, 30, 450, 1010}},
      {"off the right edge", {1800, 100, 450, 600}, {1470, 100, 450, 600}},
      {"above the panel", {10, -400, 450, 600}, {10, 30, 450, 600}},
      {"far away on a display now gone", {90000, 90000, 450, 600}, {1470, 440, 450, 600}},
      {"too small to grab", {100, 100, 5, 5}, {100, 100, 120, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WindowPlacement::Fit(c.wanted, usable), c.fitted);
  }
}

TEST(WindowPlacement, PlaceRoundTripsThroughTheStoreAndDamageIsIgnored) {
  eng::KeyValueStore store;
  EXPECT_FALSE(WindowPlacement::Stored(store));
  WindowPlacement::Store(store, {-300, 40, 500, 900});  // a display left of the main one
  EXPECT_EQ(WindowPlacement::Stored(store), (WindowRect{-300, 40, 500, 900}));
  // From here only the width changes, so it alone causes the refusals: zero, then a fraction, then
  // text under the same key.
  store.SetNumber("Window_W", 0);
  EXPECT_FALSE(WindowPlacement::Stored(store)) << "no window has no width";
  store.SetNumber("Window_W", 500.5);
  EXPECT_FALSE(WindowPlacement::Stored(store));
  store.SetString("Window_W", "wide");
  EXPECT_FALSE(WindowPlacement::Stored(store));
}

}  // namespace
}  // namespace app
