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
  EXPECT_FLOAT_EQ(canvas->position().x, Scene::kCanvasWidth / 2);
  EXPECT_FLOAT_EQ(canvas->position().y, Scene::kCanvasHeight / 2);
  EXPECT_FLOAT_EQ(inner->position().x, Scene::kCanvasWidth / 2);
  EXPECT_EQ(inner->size(), (Vec2{Scene::kCanvasWidth, Scene::kCanvasHeight}));
  EXPECT_FLOAT_EQ(cell->position().x, Scene::kCanvasWidth / 2 - 300);
  EXPECT_TRUE(cell->ContainsWorldPoint({Scene::kCanvasWidth / 2 - 300 + 99, Scene::kCanvasHeight / 2 + 50 - 49}));
  EXPECT_FALSE(cell->ContainsWorldPoint({Scene::kCanvasWidth / 2, Scene::kCanvasHeight / 2}));
}

TEST_F(NodeLayout, AnchorsFollowTheParentCorner) {
  Node* canvas = Node::Create("Canvas", root());
  canvas->Stretch();
  Node* corner = Node::Create("Corner", canvas);
  corner->SetAnchors({0, 0.5f}, {0, 0.5f});
  corner->SetSize({130, 130});
  corner->SetAnchoredPosition({100, 0});
  EXPECT_FLOAT_EQ(corner->position().x, 100);
  EXPECT_FLOAT_EQ(corner->position().y, Scene::kCanvasHeight / 2);
}

}  // namespace
}  // namespace eng
