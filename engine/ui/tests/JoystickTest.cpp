/*
 * Puts fingers on joysticks through the fixture's pointer calls and reads back the direction, the
 * held state and the places of base and knob. The direction is the finger's offset from the base
 * centre divided by the radius, cut to length one, and it drops to zero on release. The kinds
 * differ in their base: a fixed one stays put, a floating one appears under the finger, and a
 * dynamic one is pulled along by a finger that goes too far. A hold belongs to one finger id, so
 * two sticks can be driven at once.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

constexpr float kTol = 1e-3f;

class JoystickTest : public UiFixture {
 protected:
  // With a radius of 100, an offset of 50 units reads as 0.5. The touch zone is 500 square, so
  // presses well away from its centre still land on it.
  Joystick* Make(const char* name, Vec2 pos, JoystickKind kind) {
    Joystick* j = UiBuild::MakeJoystick(name, root(), pos, {500, 500}, kind);
    j->SetRadius(100);
    return j;
  }
};

TEST_F(JoystickTest, FixedStickReadsHeadingsAndRecentresOnRelease) {
  Joystick* j = Make("Stick", {0, -800}, JoystickKind::Fixed);
  Frame();
  Vec2 c = Centre(j->node());
  struct Case {
    const char* name;
    Vec2 finger, direction;
  };
  // The offset {300, 300} is about 424 long. Cut to length one, it leaves 0.70711 on each axis, so
  // the heading survives the clamp.
  const Case cases[] = {
      {"straight up", {0, 100}, {0, 1}},
      {"beyond the radius", {0, -400}, {0, -1}},
      {"half way right", {50, 0}, {0.5f, 0}},
      {"diagonal, clamped", {300, 300}, {0.70711f, 0.70711f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Down(0, c);
    EXPECT_TRUE(j->held());
    Move(0, c + k.finger);
    EXPECT_NEAR(j->direction().x, k.direction.x, kTol);
    EXPECT_NEAR(j->direction().y, k.direction.y, kTol);
    Up(0, c + k.finger);
    EXPECT_FALSE(j->held());
    // The comparison is exact, since release sets the direction to zero and does not ease towards
    // it.
    EXPECT_EQ(j->direction(), Vec2{});
  }
}

TEST_F(JoystickTest, KnobStaysInsideTheBaseWhenTheFingerGoesPastIt) {
  Joystick* j = Make("Stick", {0, -800}, JoystickKind::Fixed);
  // The knob's centre may travel the base radius less its own, 100 - 40 = 60. A finger at 30 is
  // 0.3 of the way out, which puts the knob at 0.3 * 60 = 18.
  j->SetKnobRadius(40);
  Frame();
  const Vec2 c = Centre(j->node());
  Down(0, c);
  Move(0, c + Vec2{0, 400});
  EXPECT_NEAR(Vec2::Distance(j->knobCentre(), j->baseCentre()), 60, kTol) << "the knob's edge meets the rim";
  Move(0, c + Vec2{0, 30});
  EXPECT_NEAR(Vec2::Distance(j->knobCentre(), j->baseCentre()), 18, kTol) << "and moves in proportion inside it";
  Up(0, c);
}

TEST_F(JoystickTest, FollowsFromTheFirstSmallMovement) {
  Joystick* j = Make("Stick", {0, -800}, JoystickKind::Fixed);
  Frame();
  Vec2 c = Centre(j->node());
  Down(0, c);
  Move(0, c + Vec2{0, 5});  // well below the event system's drag threshold
  // Five units of a radius of 100 give 0.05, so there is no dead zone around the centre.
  EXPECT_NEAR(j->direction().y, 0.05f, kTol);
  Up(0, c);
}

TEST_F(JoystickTest, FloatingStickAppearsAtTheFingerAndHidesOnRelease) {
  Joystick* j = Make("Stick", {0, -800}, JoystickKind::Floating);
  Frame();
  EXPECT_FALSE(j->baseVisible());
  // A point off the centre of the zone, so a base that stayed in the middle would fail the checks
  // below.
  Vec2 at = Centre(j->node()) + Vec2{-150, 120};
  Down(0, at);
  EXPECT_TRUE(j->baseVisible());
  // The base centre is in the node's own space and has to be brought to world space before it is
  // compared with the finger.
  Vec2 base = j->node()->TransformPoint(j->baseCentre());
  EXPECT_NEAR(base.x, at.x, kTol);
  EXPECT_NEAR(base.y, at.y, kTol);
  EXPECT_EQ(j->direction(), Vec2{});
  Move(0, at + Vec2{-100, 0});
  EXPECT_NEAR(j->direction().x, -1, kTol);
  Up(0, at);
  EXPECT_FALSE(j->baseVisible());
  EXPECT_EQ(j->direction(), Vec2{});
}

TEST_F(JoystickTest, DynamicStickDragsItsBaseAlong) {
  Joystick* j = Make("Stick", {0, -800}, JoystickKind::Dynamic);
  Frame();
  Vec2 at = Centre(j->node());
  Down(0, at);
  // The finger at 300 pulls the base to 200, keeping it one radius behind. Back at 250 the finger
  // is 50 from the base, hence 0.5, where a base left in place would still read 1.
  Move(0, at + Vec2{300, 0});
  EXPECT_NEAR(j->direction().x, 1, kTol);
  Move(0, at + Vec2{250, 0});  // back a little: the base moved, so the stick is only half out
  EXPECT_NEAR(j->direction().x, 0.5f, kTol);
  Up(0, at);
}

TEST_F(JoystickTest, EachFingerDrivesItsOwnStick) {
  Joystick* red = Make("Red", {0, -800}, JoystickKind::Floating);
  Joystick* blue = Make("Blue", {0, 800}, JoystickKind::Floating);
  Frame();
  Vec2 r = Centre(red->node()), b = Centre(blue->node());
  Down(1, r);
  Down(2, b);
  Move(1, r + Vec2{0, 100});
  Move(2, b + Vec2{-100, 0});
  // A third finger on the red zone takes nothing from the finger already holding it.
  Down(3, r + Vec2{100, -100});
  EXPECT_NEAR(red->direction().y, 1, kTol);
  EXPECT_NEAR(blue->direction().x, -1, kTol);
  // Lifting the finger that never got the stick must not release the one that holds it.
  Up(3, r);
  EXPECT_TRUE(red->held());
  Up(1, r);
  EXPECT_FALSE(red->held());
  EXPECT_TRUE(blue->held());
  EXPECT_NEAR(blue->direction().x, -1, kTol);
  Up(2, b);
}

TEST_F(JoystickTest, NonInteractableGroupKeepsTheStickStill) {
  Joystick* j = Make("Stick", {0, -800}, JoystickKind::Fixed);
  j->node()->AddComponent<CanvasGroup>()->SetInteractable(false);
  Frame();
  Down(0, Centre(j->node()));
  EXPECT_FALSE(j->held());
  Up(0, Centre(j->node()));
}

TEST_F(JoystickTest, DeactivatingTheStickReleasesIt) {
  Joystick* j = Make("Stick", {0, -800}, JoystickKind::Fixed);
  Frame();
  Vec2 c = Centre(j->node());
  Down(0, c);
  Move(0, c + Vec2{0, 100});
  // The node goes inactive with the finger still down, so the release has to come from the
  // deactivation and not from Up(), which follows only after the checks.
  j->node()->SetActive(false);
  EXPECT_FALSE(j->held());
  EXPECT_EQ(j->direction(), Vec2{});
  Up(0, c);
}

}  // namespace
}  // namespace eng::test
