#pragma once
// A ninja escape game played in this process through the host, on the headless clock, by
// players who tap their halves and watch their ninjas, as people would.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/scene/Node.h"
#include "games/ninja/NinjaEscapeGameMg.h"
#include "games/ninja/NinjaRoleBoxMg.h"
#include "games/ninja/NinjaScnenMg.h"
#include "tests/fixtures/InProcessGame.h"

namespace NinjaEscapeGame::testing_support {

class Table : public ::testing_support::InProcessGame {
 public:
  /// difficulty: easy 0, normal 1, hard 2.
  explicit Table(bool vsHuman, int difficulty = 1, float frameSeconds = kFrame)
      : InProcessGame("NinjaEscapeGame", vsHuman, difficulty, frameSeconds) {}

  NinjaEscapeGameMg* Mg() { return Game<NinjaEscapeGameMg>(); }
  NinjaRoleBoxMg* Role(bool red) { return red ? Mg()->redRole.get() : Mg()->blueRole.get(); }
  NinjaScnenMg* Scroller() { return Mg()->node()->GetComponentInChildren<NinjaScnenMg>(); }
  float RoleY(bool red) { return Role(red)->roleRt->localPosition().y; }
  static eng::Vec2 HalfPoint(bool red) { return {700, red ? 600.f : 1836.f}; }

  /// Puts a prop with that contact name on the ninja's body, as if the course brought it.
  void Drop(const std::string& name, bool red) {
    eng::Node* body = Role(red)->roleRt->FindDeep("RoleBox");
    eng::Node* prop = eng::Node::Create(name, Mg()->node());
    prop->SetPosition(body->position());
    prop->AddComponent<eng::BoxCollider>(eng::Vec2{60, 60})->SetTrigger(true);
  }
  size_t Events(const std::string& name, const std::string& side = "") {
    size_t n = 0;
    for (auto& j : All("game_event", "name", name))
      if (side.empty() || j.value("value", "") == side) ++n;
    return n;
  }
};

}  // namespace NinjaEscapeGame::testing_support
