/*
 * Checks that changing a Messager key's listeners during an emit does not disturb that emit, and
 * that an EffectUtils fade ends at its target alpha and reports it. Each test creates its own
 * AppContext first. The fade test also has to move two things by hand: the engine's clock and the
 * timer tables.
 */
#include <gtest/gtest.h>


#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "util/EffectUtils.h"
#include "util/Messager.h"
#include "util/timer/TimerMgr.h"

namespace dp {
namespace {

TEST(MessagerTest, AListenerAddedDuringAnEmitHearsTheNextOne) {
  AppContext context;
  int first = 0, second = 0;
  Messager::Add("tick", [&] {
    ++first;
    if (first == 1) Messager::Add("tick", [&] { ++second; });
  });
  Messager::Emit("tick");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  Messager::Emit("tick");
  EXPECT_EQ(second, 1);
  Messager::Emit("nobody");
}

TEST(MessagerTest, RemovalDuringAnEmitWaitsForItsEnd) {
  AppContext context;
  int heard = 0;
  // Declared before the listener and captured by reference, because Add returns the id only after
  // the lambda has been built.
  Messager::Id id = 0;
  id = Messager::Add("k", [&] {
    ++heard;
    Messager::Remove("k", id);
  });
  Messager::Add("k", [&] { ++heard; });
  Messager::Emit("k");
  // Both listeners ran although the first removed itself; the next emit reaches only the second,
  // giving 3.
  EXPECT_EQ(heard, 2);
  Messager::Emit("k");
  EXPECT_EQ(heard, 3);
}

TEST(EffectUtilsTest, FadeStepsToTheEndAlphaAndCallsBack) {
  AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
  auto* group = eng::Node::Create("Panel")->AddComponent<eng::CanvasGroup>();
  bool done = false;
  EffectUtils::Instance().Fade(group->node(), 200, 0, [&] { done = true; });
  // Timers run on game time; the fade steps every 50 ms, so 0.3 s is past its end.
  for (int i = 0; i < 18; ++i) {
    engine.Frame(1.f / 60);
    TimerMgr::AdvanceAll();
  }
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
}

}  // namespace
}  // namespace dp
