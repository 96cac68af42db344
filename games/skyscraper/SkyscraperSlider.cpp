#include "games/skyscraper/SkyscraperSlider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "games/skyscraper/SkyscraperTuning.h"

namespace SkyscraperGame {

void SkyscraperSlider::Awake() {
  speed = kTuning.speed;
  _speed = speed;
}

float SkyscraperSlider::x() const { return sliderRt ? sliderRt->localPosition().x : 0.f; }

void SkyscraperSlider::Halt() {
  halted_ = true;
  _speed = 0;
  Drive();
}

void SkyscraperSlider::FixedUpdate() {
  if (halted_ || !sliderRt) return;
  if (x() >= kTuning.sliderRange) _speed = -speed;
  else if (x() <= -kTuning.sliderRange) _speed = speed;
  Drive();
}

void SkyscraperSlider::Drive() {
  if (!sliderRt || !sliderJoint) return;
  // Along the jib as the side sees it, whichever way the side is turned on the screen.
  eng::Node* frame = sliderRt->parent();
  const eng::Vec2 along = frame ? frame->TransformPoint({1, 0}) - frame->TransformPoint({0, 0}) : eng::Vec2{1, 0};
  sliderJoint->SetVelocity(along.Normalized() * _speed);
}

}  // namespace SkyscraperGame
