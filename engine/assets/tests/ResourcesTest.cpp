/*
 * Checks the registry through a live Engine, for missing paths and for registered ones. The
 * fixture collects every log line above Info, so one test can count the warnings and the other can
 * demand that there are none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink([this](LogLevel level, const std::string& msg) {
      if (level != LogLevel::Info) warnings.push_back(msg);
    });
  }
  // The sink captures the fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override { Log::SetSink(nullptr); }
  Engine engine{Engine::Options{}};
  Resources& res() { return engine.resources(); }
  std::vector<std::string> warnings;
};

TEST_F(ResourcesTest, AMissingPathYieldsNoneAndOneLogLineNamingIt) {
  EXPECT_EQ(res().Instantiate("GamePrefabs/Nowhere"), nullptr);
  EXPECT_EQ(res().LoadPicture("Pictures/Nowhere"), nullptr);
  EXPECT_EQ(res().LoadClip("Sound/Nowhere"), nullptr);
  // ASSERT rather than EXPECT, since the lines below index into the vector. One entry per failed
  // call also shows that no lookup logs twice.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("GamePrefabs/Nowhere"), std::string::npos);
  EXPECT_NE(warnings[1].find("Pictures/Nowhere"), std::string::npos);
  EXPECT_NE(warnings[2].find("Sound/Nowhere"), std::string::npos);
  EXPECT_FALSE(res().HasTemplate("GamePrefabs/Nowhere"));
}

TEST_F(ResourcesTest, RegisteredPathsAreFoundAndTemplatesBuildUnderTheirParent) {
  Node* parent = Node::Create("Parent");
  res().RegisterTemplate("GamePrefabs/Thing", [](Node* p) { return Node::Create("Thing", p); });
  res().RegisterPicture("Pictures/Dot", [](DrawList&, Vec2, Vec2, Color) {});
  // Registered without a name, so the name checked below can only come from the path.
  res().RegisterClip("Sound/Beep", AudioClip{});
  Node* made = res().Instantiate("GamePrefabs/Thing", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), parent);
  // With no parent given, the scene root takes that place.
  EXPECT_EQ(res().Instantiate("GamePrefabs/Thing")->parent(), engine.scene().root());
  EXPECT_NE(res().LoadPicture("Pictures/Dot"), nullptr);
  const AudioClip* clip = res().LoadClip("Sound/Beep");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "Sound/Beep");  // a clip knows its path, for the trace
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace eng
