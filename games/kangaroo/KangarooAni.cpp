/*
 * Turns one kangaroo's leap signals into animation states and a dust puff. Start subscribes to
 * KangarooJump, whose signals then drive Play and Puff. OnDestroy gives the stored ids back,
 * pairing them with signals by position.
 */
#include "games/kangaroo/KangarooAni.h"

#include <iterator>

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "games/kangaroo/KangarooJump.h"

namespace KanGarooGame {
namespace {
constexpr float kPuffSeconds = 0.4f;
}

void KangarooAni::Start() {
  if (KangarooJump* k = kangarooJump.get()) {
    // The order of this list must match signals[] in OnDestroy, or ids would be removed from the
    // wrong signal.
    subscriptions_ = {k->onJumpAction.Add([this] { Play("kangaroo_jump_"); }),
                      k->onDownAction.Add([this] { Play("kangaroo_stride_over_"); }),
                      k->onEndAction.Add([this] { Play("kangaroo_ecptoma_"); }),
                      k->onNormalAction.Add([this] { Play("kangaroo_idle_"); }),
                      k->onDieAction.Add([this] { Play("kangaroo_die_"); })};
    groundSubscription_ = k->onGround.Add([this](int) { Puff(); });
  }
  Play("kangaroo_idle_");
}

void KangarooAni::Play(const char* prefix) {
  if (animator) animator->Play(prefix + playerTag);
}

// KangarooJump raises DownTime before it emits onGround, so the first touch arrives here as 1 and
// the second as 2.
void KangarooAni::Puff() {
  // The pair's first touch of the ground, at the start, kicks up nothing.
  if (!dust || !kangarooJump || kangarooJump->DownTime <= 1) return;
  eng::Node* d = dust.get();
  d->SetActive(true);
  d->SetLocalScale(0.5f);
  // Ends a puff still running, whose completion would otherwise hide the node during the new one.
  eng::tween::Kill(d);
  eng::tween::Scale(d, 1.3f, kPuffSeconds)->SetEase(eng::Ease::OutQuad);
  if (auto* img = d->GetComponent<eng::Image>()) {
    eng::Ref<eng::Image> fade = img;
    img->SetAlpha(1);
    eng::tween::FromTo(d, 1, 0, kPuffSeconds, [fade](float a) { if (fade) fade->SetAlpha(a); })->OnComplete([fade] {
      if (fade) fade->node()->SetActive(false);
    });
  }
}

void KangarooAni::OnDestroy() {
  KangarooJump* k = kangarooJump.get();
  if (!k) return;
  k->onGround.Remove(groundSubscription_);
  eng::Signal<>* signals[] = {&k->onJumpAction, &k->onDownAction, &k->onEndAction, &k->onNormalAction, &k->onDieAction};
  // Without a Start that subscribed, the list is empty and nothing is removed.
  for (size_t i = 0; i < subscriptions_.size() && i < std::size(signals); ++i) signals[i]->Remove(subscriptions_[i]);
}

}  // namespace KanGarooGame
