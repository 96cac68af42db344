/*
 * Checks when a Ref turns empty: at the end of the frame in which its node or component was
 * destroyed, or when the engine goes away. Each test makes its own Engine before it creates nodes,
 * and one Frame call carries out the pending destruction.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

class Probe : public Component {};

TEST(RefTest, EmptiesWhenItsObjectIsReallyGoneNotBefore) {
  Engine engine{Engine::Options{}};
  Node* parent = Node::Create("Parent");
  Node* child = Node::Create("Child", parent);
  Ref<Node> refParent(parent), refChild(child);
  Ref<Probe> refProbe(child->AddComponent<Probe>());
  Ref<Component> asBase(refProbe);

  parent->Destroy();
  // Destruction happens at the end of the frame; until then the objects are still there.
  EXPECT_TRUE(refParent);
  EXPECT_TRUE(refProbe);
  engine.Frame(1.f / 60);
  EXPECT_FALSE(refParent);
  // Only the parent was destroyed; the child and its probe go with it.
  EXPECT_FALSE(refChild);
  EXPECT_FALSE(refProbe);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(refProbe.get(), nullptr);
  EXPECT_TRUE(refProbe == nullptr);
}

TEST(RefTest, AComponentDestroyedAloneLeavesItsNode) {
  Engine engine{Engine::Options{}};
  Node* node = Node::Create("Node");
  Ref<Node> refNode(node);
  Ref<Probe> refProbe(node->AddComponent<Probe>());
  refProbe->Destroy();
  engine.Frame(1.f / 60);
  EXPECT_FALSE(refProbe);
  EXPECT_TRUE(refNode);
  EXPECT_EQ(node->GetComponent<Probe>(), nullptr);
}

TEST(RefTest, AnEngineThatEndsEmptiesEveryRef) {
  // Declared outside the block so that it outlives the engine.
  Ref<Node> ref;
  {
    Engine engine{Engine::Options{}};
    ref = Node::Create("Node");
    EXPECT_TRUE(ref);
  }
  EXPECT_FALSE(ref);
  Ref<Node> reset(ref);
  reset.Reset();
  EXPECT_FALSE(reset);
}

}  // namespace
}  // namespace eng
