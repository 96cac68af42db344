/*
 * Checks that a node's world position and hit area follow from its ancestors' anchors, with the
 * scene root of a real engine as the outermost parent. Each test builds a small tree from the top
 * down and reads the positions straight away, without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

class NodeLayout : public ::testing::Test {
 protected:
  Engine engine{Engine::Options{}};
  Node* root() { return engine.scene().root(); }
};

TEST_F(NodeLayout, StretchedChildrenShareTheCanvasCentre) {
  Node* canvas = Node::Create("Canvas", root());
  canvas->Stretch();
  Node* inner = Node::Create("Inner", canvas);
  inner->Stretch();
  Node* cell = Node::Create("Cell", inner);
  cell->SetSize({200, 100});
  cell->SetAnchoredPosition({-300, 50});
  EXPECT_FLOAT_EQ(canvas->position().x, Engine::CanvasSize().x / 2);
  EXPECT_FLOAT_EQ(canvas->position().y, Engine::CanvasSize().y / 2);
  EXPECT_FLOAT_EQ(inner->position().x, Engine::CanvasSize().x / 2);
  EXPECT_EQ(inner->size(), (Vec2{Engine::CanvasSize().x, Engine::CanvasSize().y}));
  EXPECT_FLOAT_EQ(cell->position().x, Engine::CanvasSize().x / 2 - 300);
  // The cell spans 200 by 100 around its centre, so 99 to the right and 49 down lies one unit
  // inside two of its edges.
  EXPECT_TRUE(cell->ContainsWorldPoint({Engine::CanvasSize().x / 2 - 300 + 99, Engine::CanvasSize().y / 2 + 50 - 49}));
  EXPECT_FALSE(cell->ContainsWorldPoint({Engine::CanvasSize().x / 2, Engine::CanvasSize().y / 2}));
}

TEST_F(NodeLayout, AnchorsFollowTheParentCorner) {
  Node* canvas = Node::Create("Canvas", root());
  canvas->Stretch();
  Node* corner = Node::Create("Corner", canvas);
  corner->SetAnchors({0, 0.5f}, {0, 0.5f});
  corner->SetSize({130, 130});
  corner->SetAnchoredPosition({100, 0});
  // The anchor is the middle of the parent's left edge, so x is 0 + 100.
  EXPECT_FLOAT_EQ(corner->position().x, 100);
  EXPECT_FLOAT_EQ(corner->position().y, Engine::CanvasSize().y / 2);
}

}  // namespace
}  // namespace eng
