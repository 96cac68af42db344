/*
 * Plays a road's text pop over two PopTime steps, 0.5 s growing and fading in and then 0.5 s
 * fading out.
 */
#include "games/music/MusicTxtEffectMg.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "games/music/MusicTuning.h"

namespace MusicGame {

void MusicTxtEffectMg::Show() {
  if (!canvasGroup || !txtRt) return;
  // Stops a pop still running, so two quick judgements don't leave two sets of tweens pulling at
  // the same scale and alpha.
  eng::tween::Kill(txtRt.get());
  eng::tween::Kill(canvasGroup.get());
  canvasGroup->SetAlpha(0);
  txtRt->SetLocalScale({0, 0});
  eng::CanvasGroup* group = canvasGroup.get();
  auto fade = [group](float to) {
    return eng::tween::Float(group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, to,
                             kTuning.PopTime);
  };
  auto seq = eng::tween::NewSequence(txtRt.get());
  seq->Append(eng::tween::Scale(txtRt.get(), 1.f, kTuning.PopTime));
  seq->Join(fade(1));
  seq->Append(fade(0));
}

}  // namespace MusicGame
