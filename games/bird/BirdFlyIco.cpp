/*
 * Restarts a pooled trail mark at a given point, with its sinking, shrinking and fading running
 * side by side.
 */
#include "games/bird/BirdFlyIco.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "games/bird/BirdTuning.h"

namespace BirdGame {

void BirdFlyIco::Init(bool red, eng::Vec2 point) {
  eng::Node* n = node();
  // An old fade left running would hide the reused mark midway.
  for (auto* t : {&move_, &scale_, &fade_})
    if (*t) (*t)->Kill();
  if (image) {
    image->SetPicture(red ? redSpr : blueSpr);
    image->SetAlpha(1);
  }
  n->SetLocalScale(1);
  n->SetLocalPosition(point);
  n->SetActive(true);
  const float time = kTuning.printTime;
  const float toAlpha = eng::Engine::Get().random().RangeFloat(0, kTuning.printEndAlphaMax);
  move_ = eng::tween::LocalMove(n, point - eng::Vec2{0, kTuning.printSink}, time);
  scale_ = eng::tween::Scale(n, kTuning.printEndScale, time);
  eng::Ref<eng::Image> img = image;
  // Runs even without an image, because its end is what hides the node.
  fade_ = eng::tween::Float(
      n, [img] { return img ? img->alpha() : 0.f; }, [img](float a) { if (img) img->SetAlpha(a); }, toAlpha, time);
  fade_->OnComplete([n] { n->SetActive(false); });
}

}  // namespace BirdGame
