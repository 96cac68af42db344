/*
 * Emits particles, lets time pass, and counts those still alive. Make() gives a system with a
 * fixed life of half a second and room for ten, and each test adjusts the settings from there.
 * Time comes from the fixture's frames, or from Simulate() where a test needs exact steps or
 * particles that frames leave alone.
 */
#include "engine/ui/ParticleSystem.h"

#include "engine/random/Random.h"
#include "engine/render/DrawList.h"
#include "engine/ui/tests/UiFixture.h"

namespace eng::test {
namespace {

class ParticleSystemTest : public UiFixture {
 protected:
  ParticleSystem* Make() {
    auto* ps = Node::Create("Sparks", root())->AddComponent<ParticleSystem>();
    ps->settings.lifeMin = ps->settings.lifeMax = 0.5f;
    ps->settings.maxParticles = 10;
    return ps;
  }
};

TEST_F(ParticleSystemTest, BurstsAreCappedAndDieAtTheEndOfTheirLife) {
  auto* ps = Make();
  ps->Emit(25);
  EXPECT_EQ(ps->particleCount(), 10);
  Frame(20);  // a third of a second
  EXPECT_EQ(ps->particleCount(), 10);
  // That makes 32 frames of a sixtieth, about 0.53 seconds, just past the half second of life.
  Frame(12);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, RateEmitsWhilePlayingAndAOneShotStopsByItself) {
  auto* ps = Make();
  ps->settings.manualSimulation = true;
  // With a life this long nothing dies during the test, so the count equals the number emitted.
  ps->settings.lifeMin = ps->settings.lifeMax = 10;
  ps->settings.maxParticles = 100;
  ps->settings.ratePerSecond = 4;
  ps->settings.loop = false;
  ps->settings.duration = 1;
  ps->Play();
  ps->Simulate(0.25f);
  ps->Simulate(0.25f);
  EXPECT_EQ(ps->particleCount(), 2);
  // The steps now add up to 1.5 seconds, but emission ends at the duration of 1, so 4 per second
  // leaves 4 particles.
  for (int i = 0; i < 4; ++i) ps->Simulate(0.25f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, ManualSimulationAndTheGameRandomSequenceAreLeftAlone) {
  auto* ps = Make();
  ps->settings.manualSimulation = true;
  engine_.random().Seed(7);
  const int expected = engine_.random().RangeInclusive(0, 1000000);
  // The same seed again must give the same number, unless Emit() or the frames draw from the
  // game's generator in between.
  engine_.random().Seed(7);
  ps->Emit(5);
  Frame(60);
  EXPECT_EQ(ps->particleCount(), 5) << "the frame advanced a manually simulated system";
  EXPECT_EQ(engine_.random().RangeInclusive(0, 1000000), expected);
  ps->Simulate(0.6f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, EveryShapeDraws) {
  auto* ps = Make();
  for (ParticleShape s : {ParticleShape::Circle, ParticleShape::Square, ParticleShape::Star, ParticleShape::Spark}) {
    ps->settings.shape = s;
    ps->Emit(3);
    DrawList list;
    list.Reset(1);
    ps->OnDraw(list);
    EXPECT_FALSE(list.vertices().empty()) << int(s);
    ps->Stop(true);
  }
}

}  // namespace
}  // namespace eng::test
