/*
 * Plays the banana's flight as one tween sequence on its node: a rise, then a move to the given
 * point joined by a shrink and a fade, then the callback. Init stops those tweens and restores the
 * pose OnGet starts from.
 */
#include "games/monkeyclimb/BananaMg.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace MonkeyJumping {

void BananaMg::Init() {
  if (!bananaRt) return;
  eng::tween::Kill(bananaRt.get());
  if (canvasGroup) eng::tween::Kill(canvasGroup.get());
  bananaRt->SetAnchoredPosition({0, homeY});
  bananaRt->SetLocalScale(1.f);
  if (canvasGroup) canvasGroup->SetAlpha(1);
}

void BananaMg::OnGet(eng::Vec2 point, std::function<void()> done) {
  eng::Node* n = bananaRt.get();
  if (!n) return;
  eng::CanvasGroup* group = canvasGroup.get();
  const eng::Vec2 start = n->anchoredPosition();
  auto seq = eng::tween::NewSequence(n);
  seq->Append(eng::tween::AnchorMove(n, start + eng::Vec2{0, rise}, riseTime)->SetEase(eng::Ease::OutSine));
  seq->Append(eng::tween::AnchorMove(n, point, flyTime)->SetEase(eng::Ease::InSine));
  seq->Join(eng::tween::Scale(n, 0.f, flyTime));
  if (group)
    seq->Join(eng::tween::FromTo(n, 1.f, 0.f, flyTime, [g = eng::Ref<eng::CanvasGroup>(group)](float a) {
      // The fade holds its own Ref and tests it at each step, as the group may go first.
      if (g) g->SetAlpha(a);
    }));
  seq->AppendCallback(std::move(done));
}

}  // namespace MonkeyJumping
