/*
 * Lays out course segments from a fixed table. Build makes one scene node per segment with a red
 * and a blue half, and fills both from the same template, so the sides always match. For each
 * prop, the look alone decides the contact name, sizes, picture and components, while the table
 * gives the surface and the x. The scroller is passed down to the components that hold a pointer
 * to it.
 */
#include "games/ninja/NinjaCourse.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "games/ninja/NinjaAnimations.h"
#include "games/ninja/NinjaHpMg.h"
#include "games/ninja/NinjaObstacleDartMg.h"
#include "games/ninja/NinjaObstacleThornMg.h"
#include "games/ninja/NinjaEscapePictures.h"
#include "games/ninja/NinjaEscapeTuning.h"
#include "games/ninja/NinjaScnenMg.h"
#include "games/ninja/ObstacleBase.h"

namespace NinjaEscapeGame::NinjaCourse {
namespace {
using L = Look;

// The order matters, as the groups of three are picked by index. A row missing here would still
// compile and leave an empty segment at the end.
const std::array<std::vector<Prop>, kTemplateCount> kTemplates{{
    // Gentle: one thing at a time.
    {{L::Spikes, true, 560}},
    {{L::Spikes, false, 420}, {L::Heart, true, 820}},
    {{L::Lava, true, 350}, {L::Dart, false, 860}},
    // Both surfaces in one segment.
    {{L::Spikes, true, 250}, {L::Spikes, false, 820}},
    {{L::Thorn, true, 300}, {L::Heart, false, 300}, {L::Dart, true, 880}},
    {{L::Dart, false, 150}, {L::Lava, true, 560}, {L::Heart, true, 950}},
    // Quick changes.
    {{L::Spikes, true, 200}, {L::Dart, false, 560}, {L::Spikes, true, 920}},
    {{L::Lava, true, 300}, {L::Thorn, false, 760}},
    {{L::Thorn, false, 250}, {L::Lava, true, 650}, {L::Heart, false, 1000}},
}};

struct Shape {
  const char* name;      ///< the contact name
  eng::Vec2 size;        ///< picture
  // Smaller than the picture in every shape below, so grazing a picture's edge is not a contact.
  eng::Vec2 box;         ///< sensor
  // Half the picture's height makes a prop stand exactly on its surface, as with the spikes (96
  // and 48). Lava, 60 high with 12, sinks 18 below it, and the heart floats.
  float lift;            ///< the centre's height above the surface
};

Shape ShapeOf(Look look) {
  switch (look) {
    case L::Spikes: return {"Obstacle", {170, 96}, {140, 70}, 48};
    case L::Dart: return {"Obstacle", {112, 112}, {80, 80}, 72};
    case L::Thorn: return {"Obstacle", {160, 84}, {130, 60}, 42};
    case L::Lava: return {"Magma", {250, 60}, {210, 30}, 12};
    case L::Heart: return {"Hp", {92, 84}, {70, 64}, 95};
  }
  return {"Obstacle", {100, 100}, {80, 80}, 50};
}

const char* PictureOf(Look look) {
  switch (look) {
    case L::Spikes: return Pictures::kSpikes;
    case L::Dart: return Pictures::kDart;
    case L::Thorn: return Pictures::kThornOpen;
    case L::Lava: return Pictures::kLava;
    case L::Heart: return Pictures::kHeart;
  }
  return Pictures::kSpikes;
}

// Red's half: the floor is at -floorY and props stand up from it; props on the middle line
// hang down from y = 0, their pictures turned over.
void BuildProp(eng::Node* half, const Prop& p, NinjaScnenMg* scroller) {
  const Shape s = ShapeOf(p.look);
  const float surface = p.onFloor ? -kTuning.floorY : 0;
  const float dir = p.onFloor ? 1 : -1;
  eng::Node* n = eng::Node::Create(s.name, half);
  n->SetSize(s.size);
  // The lift points into the lane from either surface: spikes on the floor sit at -floorY + 48,
  // and on the middle line at 0 - 48 = -48.
  n->SetLocalPosition({p.x, surface + dir * s.lift});
  if (!p.onFloor) n->SetLocalScale({1, -1});
  auto* img = n->AddComponent<eng::Image>();
  img->SetPicture(PictureOf(p.look));
  img->SetRaycastTarget(false);
  n->AddComponent<eng::BoxCollider>(s.box)->SetTrigger(true);
  switch (p.look) {
    case L::Dart: n->AddComponent<NinjaObstacleDartMg>()->scroller = scroller; break;
    case L::Thorn: {
      auto* anim = n->AddComponent<eng::Animator>();
      AddThornStates(*anim);
      n->AddComponent<NinjaObstacleThornMg>()->animator = anim;
      break;
    }
    case L::Heart: n->AddComponent<NinjaHpMg>()->scroller = scroller; break;
    case L::Spikes:
    case L::Lava: break;
  }
  // A heart is a pickup, so it gets no ObstacleBase.
  if (p.look != L::Heart) {
    auto* base = n->AddComponent<ObstacleBase>();
    base->scroller = scroller;
    base->lift = s.lift;
  }
}
}  // namespace

// Wraps around, so a growing segment index repeats the course: index 10 gives template 1.
const std::vector<Prop>& Template(int index) { return kTemplates[size_t(index) % kTemplates.size()]; }

eng::Node* Build(eng::Node* strip, int index, float x, NinjaScnenMg* scroller) {
  // The name keeps the unwrapped index, so repeats of one template still have different names.
  eng::Node* scene = eng::Node::Create("Scene_" + std::to_string(index), strip);
  scene->SetSize({0, 0});  // its origin is the left edge, where the props are measured from
  scene->SetLocalPosition({x, 0});
  for (bool red : {true, false}) {
    eng::Node* half = eng::Node::Create(red ? "Red" : "Blue", scene);
    half->SetSize({0, 0});
    if (!red) half->SetLocalScale({1, -1});  // blue's half is red's mirrored at the middle line
    for (const Prop& p : Template(index)) BuildProp(half, p, scroller);
  }
  return scene;
}

}  // namespace NinjaEscapeGame::NinjaCourse
