/*
 * Checks ray casts, circle overlaps, point tests and the convex splitter against geometry worked
 * out by hand. The fixture tests place boxes or a polygon through nodes, then ask the world or the
 * collider directly. Only the polygon test runs a step, between changing its node's scale and
 * asking again. The splitter test needs no engine: it feeds plain outlines to the function and
 * measures the pieces.
 */
#include "engine/physics/tests/PhysicsFixture.h"

#include "engine/physics/ConvexSplit.h"

namespace eng::test {
namespace {

// Boxes are centred on their node, so "near" spans y 750 to 850 and a ray from above meets it at
// 850, "far" at 450 and "sensor" at 1050.
TEST_F(PhysicsTest, RaycastReturnsTheNearestHitInTheMask) {
  int red = physics().Layer("Red");
  Node* nearBox = Box("near", {500, 800}, {200, 100});
  nearBox->SetLayer(red);
  Box("far", {500, 400}, {200, 100});
  Node* sensor = Box("sensor", {500, 1000}, {200, 100});
  sensor->GetComponent<BoxCollider>()->SetTrigger(true);

  // "far" is never given a layer and is found through bit 0. The last mask comes from a layer name
  // not used elsewhere in the test and must match nothing, even with triggers on.
  struct Case {
    uint32_t mask;
    bool triggers;
    const char* expected;
    float hitY;
  } cases[] = {
      {0xffffffffu, false, "near", 850},
      {1u << 0, false, "far", 450},
      {1u << unsigned(red), false, "near", 850},
      {0xffffffffu, true, "sensor", 1050},
      {uint32_t(physics().LayerMask({"Nothing"})), true, nullptr, 0},
  };
  for (const Case& c : cases) {
    // The direction is deliberately not of unit length: the distance must still come out in world
    // units, 1500 - 850 = 650 for "near".
    RayHit hit = physics().Raycast({500, 1500}, {0, -3}, 2000, c.mask, c.triggers);
    if (!c.expected) {
      EXPECT_FALSE(hit);
      continue;
    }
    ASSERT_TRUE(hit) << c.expected;
    EXPECT_EQ(hit.node->name(), c.expected);
    EXPECT_NEAR(hit.point.y, c.hitY, 0.01f);
    EXPECT_NEAR(hit.distance, 1500 - c.hitY, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
  }
  // 600 units reach down to y 900, 50 short of "near". The sensor's top at 1050 is within reach,
  // so this also shows that triggers are left out by default.
  EXPECT_FALSE(physics().Raycast({500, 1500}, {0, -1}, 600));  // too short
  // A direction of zero length is a miss.
  EXPECT_FALSE(physics().Raycast({500, 1500}, {0, 0}, 2000));
}

// The facing edges of "a" and "b" are at x 150 and 350, both 100 from the centre: radius 110
// touches them and 90 does not. The zone holds the centre itself but counts only when triggers are
// asked for.
TEST_F(PhysicsTest, OverlapCircleFindsCollidersItTouches) {
  Node* a = Box("a", {100, 100}, {100, 100});
  Node* b = Box("b", {400, 100}, {100, 100});
  Node* zone = Box("zone", {250, 100}, {50, 50});
  zone->GetComponent<BoxCollider>()->SetTrigger(true);
  auto hits = physics().OverlapCircle({250, 100}, 110);
  ASSERT_EQ(hits.size(), 2u);
  // The order of the hits is left open, so both are accepted.
  EXPECT_TRUE((hits[0]->node() == a && hits[1]->node() == b) || (hits[0]->node() == b && hits[1]->node() == a));
  EXPECT_EQ(physics().OverlapCircle({250, 100}, 90).size(), 0u);
  EXPECT_EQ(physics().OverlapCircle({250, 100}, 90, 0xffffffffu, true).size(), 1u);
}

TEST_F(PhysicsTest, NonConvexPolygonKeepsItsNotch) {
  // An L: the notch at the top right is open.
  Node* n = Node::Create("ell");
  n->SetPosition({500, 500});
  auto* poly = n->AddComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}});
  // The inner corner at (100, 100) cannot belong to one convex shape, so at least two fixtures are
  // needed.
  EXPECT_GE(poly->fixtures().size(), 2u);
  EXPECT_TRUE(poly->OverlapPoint({550, 550}));
  EXPECT_TRUE(poly->OverlapPoint({650, 550}));
  EXPECT_TRUE(poly->OverlapPoint({550, 650}));
  // Local (150, 150), inside the outline's bounds but in the notch; a convex hull would wrongly
  // cover part of the notch.
  EXPECT_FALSE(poly->OverlapPoint({650, 650}));
  RayHit hit = physics().Raycast({650, 900}, {0, -1}, 1000);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, 600, 0.01f);  // down through the notch to the short arm

  // Scaled and mirrored by its node, it still covers the right places.
  n->SetLocalScale({-1, 1});
  // Mirrored in x, local x 150 now lies at 500 - 150 = 350, so the two points below are again the
  // short arm and the notch.
  Steps(1);
  EXPECT_TRUE(poly->OverlapPoint({350, 550}));
  EXPECT_FALSE(poly->OverlapPoint({350, 650}));
}

TEST(ConvexSplit, PiecesAreConvexSmallAndCoverTheArea) {
  // Both windings are given, and the last outline has a point in the middle of an edge and a
  // repeated corner.
  std::vector<std::vector<Vec2>> outlines = {
      {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},                        // L, counter-clockwise
      {{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}},                        // the same, clockwise
      {{0, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}},        // U
      {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 2}},                        // square with extra points
  };
  for (const auto& outline : outlines) {
    auto pieces = phys::SplitConvex(outline, 8);
    ASSERT_FALSE(pieces.empty());
    float total = 0;
    for (const auto& p : pieces) {
      EXPECT_LE(p.size(), 8u);
      // The cross product of two successive edges is not negative where a counter-clockwise
      // outline turns left or runs straight on; the modulo wraps past the last corner.
      for (size_t i = 0; i < p.size(); ++i)
        EXPECT_GE(Vec2::Cross(p[(i + 1) % p.size()] - p[i], p[(i + 2) % p.size()] - p[(i + 1) % p.size()]), -1e-6f);
      total += phys::SignedArea2(p);
    }
    // The pieces add up with a positive sign, while a clockwise outline measures negative, hence
    // the absolute value.
    EXPECT_NEAR(total, std::fabs(phys::SignedArea2(outline)), 1e-4f);
  }
  EXPECT_EQ(phys::SplitConvex({{0, 0}, {1, 1}, {2, 2}}, 8).size(), 0u);  // a line has no area
}

}  // namespace
}  // namespace eng::test
