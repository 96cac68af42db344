/*
 * Checks what ClockBadge builds on a bare engine: a text node inside a node with the badge's name,
 * upright or, when the last argument is true, turned by 180 degrees.
 */
#include <gtest/gtest.h>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "util/ClockBadge.h"

namespace dp {
namespace {

// The badge carries the given names and text, takes no pointers, and only blue's turns over.
TEST(ClockBadge, ShowsTheSecondsAndFacesItsPlayer) {
  // Declared before the engine, so it is destroyed after it.
  AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
  eng::Log::SetQuiet(true);
  eng::Node* root = engine.scene().root();
  eng::Text* red = ClockBadge(root, "RedTime", "timeTxt", "45", {-300, -95}, false);
  eng::Text* blue = ClockBadge(root, "BlueTime", "timeTxt", "45", {300, 95}, true);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->text(), "45");
  EXPECT_EQ(red->node()->name(), "timeTxt");
  // The returned text is the child; the rotation and the image checked below belong to its parent.
  EXPECT_EQ(red->node()->parent()->name(), "RedTime");
  EXPECT_FLOAT_EQ(red->node()->parent()->localRotation(), 0);
  EXPECT_FLOAT_EQ(blue->node()->parent()->localRotation(), 180);
  EXPECT_FALSE(red->node()->parent()->GetComponent<eng::Image>()->RaycastHit({-300, -95}));
}

}  // namespace
}  // namespace dp
