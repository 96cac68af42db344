#pragma once
// A kangaroo race played in this process through the host, on the headless clock, by players
// who watch their pair and tap their halves of the screen, as people would.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "games/kangaroo/GroundPosition.h"
#include "games/kangaroo/KangarooBroGameMg.h"
#include "games/kangaroo/KangarooController.h"
#include "games/kangaroo/KangarooJump.h"
#include "games/kangaroo/KangarooTuning.h"
#include "games/kangaroo/SpaceItem.h"
#include "tests/fixtures/InProcessGame.h"

namespace KanGarooGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  static constexpr eng::Vec2 kRedPoint{560, 600};
  static constexpr eng::Vec2 kBluePoint{560, 1840};

  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame("KanGarooGame", vsHuman, difficulty, frameSeconds) {}

  bool Started() { return UntilPlay() && Game(); }
  KangarooBroGameMg* Game() const { return InProcessGame::Game<KangarooBroGameMg>(); }
  KangarooController* Side(bool red) const {
    if (!Game()) return nullptr;
    return (red ? Game()->redController : Game()->notRedController).get();
  }
  KangarooJump* K(bool red, int i) const { return i == 1 ? Side(red)->kj1.get() : Side(red)->kj2.get(); }
  /// The kangaroo that leaps next: the one behind (the second one when level).
  KangarooJump* Rear(bool red) const {
    return K(red, 1)->node()->localPosition().x < K(red, 2)->node()->localPosition().x ? K(red, 1) : K(red, 2);
  }
  /// The pair's kangaroo that is not standing, if any.
  KangarooJump* Moving(bool red) const {
    for (int i : {1, 2})
      if (K(red, i)->onJump != 0) return K(red, i);
    return nullptr;
  }
  /// World x in the side's frame.
  float FrameX(bool red, const eng::Node* n) const {
    return ToWorld(Side(red)->node()->InverseTransformPoint(n->position()).x);
  }
  bool Standing(bool red) const {
    return Game() && !Moving(red) && !Side(red)->groundPosition->hasAddDistance;
  }

  void TapSide(bool red) { Tap(red ? kRedPoint : kBluePoint); }
  /// A full leap: tap, and wait for the landing and the scroll.
  bool LeapFull(bool red) {
    if (!RunUntil([&] { return Standing(red); }, 3)) return false;
    TapSide(red);
    return RunUntil([&] { return !Game() || Standing(red); }, 3);
  }
  /// A leap dropped once the kangaroo may drop and has passed frame x `at` (world units).
  bool LeapAndDrop(bool red, float at) {
    if (!RunUntil([&] { return Standing(red); }, 3)) return false;
    TapSide(red);
    KangarooJump* k = Moving(red);
    if (!k) return false;
    eng::Ref<KangarooJump> leaper = k;
    if (!RunUntil([&] { return !leaper || (leaper->canBreakJump && FrameX(red, leaper->node()) >= at); }, 3))
      return false;
    TapSide(red);
    return leaper && leaper->onJump == 4;
  }
  /// The centres of the side's gaps, in frame x.
  std::vector<float> Gaps(bool red) const {
    std::vector<float> out;
    for (auto* s : Side(red)->node()->GetComponentsInChildren<SpaceItem>())
      if (!s->IsDestory()) out.push_back(s->WorldSpacePosX());
    return out;
  }
  size_t Events(const std::string& name, const std::string& side) const {
    size_t n = 0;
    for (const auto& j : All("game_event", "name", name))
      if (j.value("value", "") == side) ++n;
    return n;
  }
};

}  // namespace KanGarooGame::testing_support
