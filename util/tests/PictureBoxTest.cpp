/*
 * Checks that PictureBox maps fractions of a box to positions, with the box's first pair as origin
 * and its second as size.
 */
#include <gtest/gtest.h>

#include "util/PictureBox.h"

namespace {

TEST(PictureBox, PointsAndStarsAreFractionsOfTheBox) {
  const dp::PictureBox box{{100, 200}, {50, 80}};
  const auto corners = box.Points({{0, 0}, {1, 0.5f}});
  ASSERT_EQ(corners.size(), 2u);
  EXPECT_FLOAT_EQ(corners[1].x, 150);
  // 200 + 0.5 * 80 = 240.
  EXPECT_FLOAT_EQ(corners[1].y, 240);
  const auto star = box.Star({0.5f, 0.5f}, 0.4f, 0.2f, 5);
  ASSERT_EQ(star.size(), 10u);
  EXPECT_NEAR(star[0].x, 125, 1e-4);  // the first point straight up
  EXPECT_NEAR(star[0].y, 240 + 0.4f * 80, 1e-4);
  // Dividing by the box's size turns the offset back into fractions, where the inner radius is
  // 0.2.
  EXPECT_NEAR(std::hypot((star[1].x - 125) / 50, (star[1].y - 240) / 80), 0.2f, 1e-5);
}

}  // namespace
