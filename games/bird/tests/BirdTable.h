#pragma once
// A bird dodge game played in this process through the host, on the headless clock, by
// players who tap their halves of the screen, with a hand to lay a bar in front of a bird.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "games/bird/BirdBoxMg.h"
#include "games/bird/BirdGameMg.h"
#include "games/bird/BirdPipelineMg.h"
#include "games/bird/BirdTemplate.h"
#include "tests/fixtures/InProcessGame.h"

namespace BirdGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  static constexpr eng::Vec2 kRedPoint{560, 500};
  static constexpr eng::Vec2 kBluePoint{560, 1900};

  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame, uint64_t seed = 1)
      : InProcessGame(kGameName, vsHuman, difficulty, frameSeconds) {
    engine.random().Seed(seed);
  }

  BirdGameMg* Game() const { return BirdGameMg::Instance.get(); }
  /// Through the countdown and the birds' slide: the lane runs.
  bool UntilLane(float seconds = 10) {
    return RunUntil([this] { return Game() && Game()->Playing(); }, seconds);
  }
  BirdBoxMg* Bird(bool red) {
    eng::Node* n = Find(red ? "BirdRed" : "BirdBlue");
    return n ? n->GetComponent<BirdBoxMg>() : nullptr;
  }
  float BirdX(bool red) { return Bird(red)->node()->localPosition().x; }
  std::vector<BirdPipelineMg*> Bars() {
    std::vector<BirdPipelineMg*> out;
    for (auto& c : Game()->gameBoxRt->children())
      if (auto* bar = c->GetComponent<BirdPipelineMg>(); bar && c->activeSelf()) out.push_back(bar);
    return out;
  }
  /// Takes every bar out of the lane, so a test decides what comes.
  void ClearBars() {
    for (BirdPipelineMg* bar : Bars()) bar->node()->SetActive(false);
  }
  /// A bar from the template, laid in from the side's edge with its thickness over the point
  /// `above` units over the bird.
  BirdPipelineMg* LayBar(bool red, EPipelineType type, int reach, float above) {
    eng::Node* n = engine.resources().Instantiate("Prefabs/BirdGame/pipeline", Game()->gameBoxRt.get());
    auto* bar = n->GetComponent<BirdPipelineMg>();
    bar->Init(type, reach);
    const eng::Vec2 local = Game()->gameBoxRt->InverseTransformPoint(Bird(red)->node()->position());
    const eng::Vec2 top = Game()->gameBoxRt->size() * 0.5f;
    n->SetAnchoredPosition({n->anchoredPosition().x, local.y + above - top.y});
    return bar;
  }
  void TapSide(bool red) { Tap(red ? kRedPoint : kBluePoint); }
  int Count(const std::string& name, const std::string& side) {
    int n = 0;
    for (auto& e : All("game_event", "name", name))
      if (e.value("value", "") == side) ++n;
    return n;
  }
};

}  // namespace BirdGame::testing_support
