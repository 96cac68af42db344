// The engine's core costs: a frame of an empty scene, tweens, routines and a physics step.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace {
constexpr float kFrame = 1.f / 60;

eng::Engine::Options Headless() { return eng::Engine::Options{}; }

void EmptySceneFrame(benchmark::State& state) {
  eng::Engine engine(Headless());
  for (auto _ : state) engine.Frame(kFrame);
}
BENCHMARK(EmptySceneFrame);

void HundredTweens(benchmark::State& state) {
  eng::Engine engine(Headless());
  std::vector<eng::Node*> nodes;
  for (int i = 0; i < 100; ++i) {
    nodes.push_back(eng::Node::Create("n" + std::to_string(i)));
    // The tween has to keep looping: a single one-second pass would be over after 60 frames of
    // 1/60, and later iterations would time idle nodes.
    eng::tween::LocalMove(nodes.back(), {float(i), 500}, 1.f)->SetLoops(-1, eng::LoopType::Yoyo);
  }
  for (auto _ : state) engine.Frame(kFrame);
}
BENCHMARK(HundredTweens);

// Carries the routine load: Start launches a hundred copies of Loop, which never returns, so they
// are still waiting on the next frame however long the benchmark runs.
class Spinner : public eng::Component {
 public:
  void Start() override {
    for (int i = 0; i < 100; ++i) StartRoutine(Loop());
  }
  eng::Routine Loop() {
    for (;;) co_await eng::NextFrame();
  }
};

void HundredRoutines(benchmark::State& state) {
  eng::Engine engine(Headless());
  eng::Node::Create("spinner")->AddComponent<Spinner>();
  for (auto _ : state) engine.Frame(kFrame);
}
BENCHMARK(HundredRoutines);

void PhysicsStepOf200Bodies(benchmark::State& state) {
  eng::Engine engine(Headless());
  eng::Node* floor = eng::Node::Create("floor");
  floor->SetLocalPosition({562, 0});
  floor->AddComponent<eng::BoxCollider>(eng::Vec2{1125, 40});
  for (int i = 0; i < 200; ++i) {
    eng::Node* n = eng::Node::Create("ball");
    // Lays the balls out in ten rows of twenty, 52 apart across and 60 up: ball 0 starts at (40,
    // 200) and ball 199 at (1028, 740).
    n->SetLocalPosition({float(40 + (i % 20) * 52), float(200 + (i / 20) * 60)});
    n->AddComponent<eng::Rigidbody>(eng::BodyType::Dynamic);
    n->AddComponent<eng::CircleCollider>(24.f);
  }
  // One whole frame runs untimed first; the loop then calls the physics step directly, leaving the
  // rest of the frame out of the figure.
  engine.Frame(kFrame);
  for (auto _ : state) engine.physics().Step(0.02f);
}
BENCHMARK(PhysicsStepOf200Bodies);

}  // namespace
