// The small interface behaviours: message window, dragging, pop-ups and interface particles,
// driven by touches on a headless engine.
#include <gtest/gtest.h>

#include "context/PureSingleton.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UiBuild.h"
#include "util/DragPanel.h"
#include "util/Notification.h"
#include "util/PartToUI.h"
#include "util/ScalePopUp.h"

namespace dp {
namespace {

class InterfaceBits : public ::testing::Test {
 protected:
  // Member order matters: the context is built before the engine and outlives it.
  AppContext context;
  eng::Engine engine{eng::Engine::Options{}};
  InterfaceBits() { eng::Log::SetQuiet(true); }
  eng::Node* root() { return engine.scene().root(); }
  // Steps at 60 frames a second, so 30 frames stand for half a second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.f / 60);
  }
  // Runs a frame after each queued phase, so a Tap goes down in one frame and lifts in the next.
  void Touch(int id, eng::TouchPhase phase, eng::Vec2 p) {
    engine.input().QueueTouch(id, phase, p);
    Frames(1);
  }
  void Tap(eng::Vec2 p) {
    Touch(0, eng::TouchPhase::Began, p);
    Touch(0, eng::TouchPhase::Ended, p);
  }
};

TEST_F(InterfaceBits, AWindowWithoutButtonsGoesOnAMaskTapAnAskingOneShakesInPlace) {
  // Held as a Ref because closing destroys the node: the Ref then tests false where a raw pointer
  // would dangle.
  eng::Ref<eng::Node> plain = Notification::Create(root())->node();
  plain->GetComponent<Notification>()->Init("Saved", false, false, true);
  Frames(30);
  Tap({100, 100});
  Frames(1);
  EXPECT_FALSE(plain) << "the mask tap did not close a window without buttons";

  auto* asking = Notification::Create(root());
  asking->Init("Leave?", true, true, true);
  Frames(30);
  const eng::Vec2 rest = asking->window->localPosition();
  EXPECT_TRUE(asking->confirm_button->node()->activeSelf());
  // A new tap comes every 7 frames, 2 for the tap and 5 after it, so one may land while the window
  // still shakes. It must come back to its exact resting place all the same.
  for (int i = 0; i < 4; ++i) {
    Tap({100, 100});
    Frames(5);
  }
  Frames(60);
  EXPECT_TRUE(asking->node()->activeSelf());
  EXPECT_FLOAT_EQ(asking->window->localPosition().x, rest.x);
  EXPECT_FLOAT_EQ(asking->window->localPosition().y, rest.y);
}

TEST_F(InterfaceBits, ADraggedPanelKeepsTheGrabbedPointUnderTheFinger) {
  eng::Node* panel = eng::UiBuild::MakeImage("Panel", root(), {562, 1218}, {400, 400})->node();
  panel->AddComponent<DragPanel>();
  Frames(1);
  const eng::Vec2 start = panel->position();
  // Grabbed off centre on purpose. A panel that snapped its centre to the finger would move by
  // (400, 150), a ratio of 2.67 and not the 1.5 expected below.
  const eng::Vec2 grab = start + eng::Vec2{100, -50};
  Touch(1, eng::TouchPhase::Began, grab);
  for (int i = 1; i <= 10; ++i) Touch(1, eng::TouchPhase::Moved, grab + eng::Vec2{30.f * i, 20.f * i});
  // Lifts where the last move ended, so the release adds no motion.
  Touch(1, eng::TouchPhase::Ended, grab + eng::Vec2{300, 200});
  // The first drag event comes past the drag threshold; from there the panel moves with it.
  const eng::Vec2 moved = panel->position() - start;
  // The finger travels (300, 200), and part of that may be lost to the drag threshold. The ratio
  // 1.5 holds whatever the loss, and the next check limits it to under a third.
  EXPECT_NEAR(moved.x / moved.y, 1.5f, 0.05f);
  EXPECT_GT(moved.x, 200);
}

TEST_F(InterfaceBits, PopUpsFoldToTheirTypeAndSwitchOff) {
  // The hidden value is the scale left when folded: UpAndDown keeps x at 1 and LeftAndRight keeps
  // y at 1.
  struct Case { ScaleType type; eng::Vec2 hidden; };
  for (Case c : {Case{ScaleType::Scale, {0, 0}}, Case{ScaleType::UpAndDown, {1, 0}}, Case{ScaleType::LeftAndRight, {0, 1}}}) {
    eng::Node* host = eng::Node::Create("Host", root());
    eng::Node* panel = eng::Node::Create("Panel", host);
    auto* pop = host->AddComponent<Global_baseScalePopUp>();
    pop->BasePanelSettings(panel, c.type, 0.2f);
    Frames(70);
    EXPECT_EQ(panel->localScale().x, c.hidden.x);
    EXPECT_EQ(panel->localScale().y, c.hidden.y);
    pop->ScaleMenu();
    if (c.type == ScaleType::UpAndDown) pop->UpAndDown();  // toggles back out
    Frames(20);
    // The UpAndDown case was opened and folded again, so its panel ends inactive; the other two
    // were only opened.
    EXPECT_EQ(panel->activeSelf(), c.type != ScaleType::UpAndDown);
    host->Destroy();
    Frames(1);
  }
}

TEST_F(InterfaceBits, InterfaceParticlesRunWhileTheGameIsPaused) {
  eng::Node* n = eng::Node::Create("Sparks", root());
  auto* ps = n->AddComponent<eng::ParticleSystem>();
  // Equal limits fix each life at 0.3 s, or 18 frames, so the 30 frames below outlast them all.
  ps->settings.lifeMin = ps->settings.lifeMax = 0.3f;
  n->AddComponent<PartToUI>();
  ps->Emit(5);
  // At scale 0 particles aged by game time would never expire and all five would remain.
  engine.time().SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(ps->particleCount(), 0);
  // Without a particle system beside it, the component is expected to switch itself off.
  auto* lonely = eng::Node::Create("NoParticles", root())->AddComponent<PartToUI>();
  Frames(1);
  EXPECT_FALSE(lonely->enabled());
}

}  // namespace
}  // namespace dp
