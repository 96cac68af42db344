/*
 * Builds one side's group with a tinted hint picture and a floating joystick, using one layout for
 * both sides by mirroring red's positions through the centre for blue.
 */
#include "util/SideStick.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/UiBuild.h"
#include "util/Sides.h"

namespace dp {

eng::Joystick* SideStick(eng::Node* parent, bool red, bool facesAcross, const SideStickLook& look) {
  eng::Node* group = eng::Node::Create(red ? "RedStick" : "BlueStick", parent);
  group->Stretch();
  const float flip = red ? 1.f : -1.f;
  eng::Image* hint = eng::PictureNode("StickHint", group, look.hint)
      .Size(look.hintSize).At(look.hintAt * flip).Tint(Sides::Light(red));
  if (facesAcross) hint->node()->SetLocalRotation(180);
  const eng::Vec2 half{eng::Engine::CanvasSize().x, eng::Engine::CanvasSize().y / 2};
  // On a canvas 1920 high the zone is 960 high, centred at y = -480 for red and 480 for blue, so
  // the two meet at the middle.
  eng::Joystick* stick =
      eng::UiBuild::MakeJoystick("Joystick", group, {0, -half.y / 2 * flip}, half, eng::JoystickKind::Floating);
  stick->SetRadius(look.radius);
  stick->SetKnobRadius(look.knobRadius);
  stick->SetColors(Sides::Deep(red).WithAlpha(0.4f), Sides::Light(red).WithAlpha(0.95f));
  return stick;
}

}  // namespace dp
