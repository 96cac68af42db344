/*
 * Builds images with the chained PictureNode calls, checks their place, size, colour, shape and
 * pointer setting, and then collects the tree to see which pictures draw. The chain ends as an
 * Image or as its node, whichever the test asks for.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

class PictureNodeTest : public UiFixture {};

TEST_F(PictureNodeTest, BuildsAPictureThatLetsPointersThrough) {
  int drawn = 0;
  // Registered before the nodes that name it. The callback only counts its calls.
  engine_.resources().RegisterPicture("Test/Dot", [&](DrawList&, Vec2, Vec2, Color) { ++drawn; });
  Node* parent = Node::Create("Parent", root());
  parent->SetSize({400, 400});
  // With the pivot in the corner, the centre of the 400 square parent is at {200, 200} in local
  // terms. At({10, 20}) therefore lands on {210, 220}, while AtLocal({10, 20}) stays at {10, 20}.
  parent->SetPivot({0, 0});  // anchored and local positions differ under this parent

  Image* centred = PictureNode("Dot", parent, "Test/Dot").Size(100).At({10, 20});
  Node* local = PictureNode("Local", parent, "Test/Dot").Size({50, 30}).AtLocal({10, 20}).Tint(Color::Black()).node();
  Image* plain = PictureNode("Plain", parent);

  struct Case {
    const char* what;
    Node* node;
    Vec2 localPosition, size;
  };
  const Case cases[] = {
      {"anchored at the parent's centre", centred->node(), {210, 220}, {100, 100}},
      {"placed in the parent's space", local, {10, 20}, {50, 30}},
      {"no placement: at the parent's pivot, default size", plain->node(), {0, 0}, {100, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.node->parent(), parent) << c.what;
    EXPECT_EQ(c.node->localPosition(), c.localPosition) << c.what;
    EXPECT_EQ(c.node->size(), c.size) << c.what;
    EXPECT_FALSE(c.node->GetComponent<Image>()->raycastTarget()) << c.what;
  }
  EXPECT_EQ(centred->shape(), ImageShape::Picture);
  EXPECT_EQ(local->GetComponent<Image>()->color(), Color::Black());
  // Without a picture name the image remains a plain rectangle.
  EXPECT_EQ(plain->shape(), ImageShape::Rect);
  EXPECT_TRUE(PictureNode("Button", parent, "Test/Dot").TakesPointer().image()->raycastTarget());

  DrawList list;
  CollectDrawList(root(), list);
  // The pictures are Dot, Local and the Button made just above. Plain has none and adds no call.
  EXPECT_EQ(drawn, 3);
}

}  // namespace
}  // namespace eng::test
