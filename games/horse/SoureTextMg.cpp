/*
 * Shows the points won: the text grows while it slides towards the scorer's side, then the pop-up
 * removes itself.
 */
#include "games/horse/SoureTextMg.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/horse/HorseTuning.h"

namespace HorseRacing {

void SoureTextMg::Play(bool isRed, eng::Vec2 from, bool facesAcross) {
  eng::Node* n = node();
  if (text) {
    text->SetText("+" + std::to_string(kTuning.scorePoints));
    text->SetColor(isRed ? eng::Color(1, 0, 0, 1) : eng::Color(0, 0, 1, 1));
  }
  if (TextRt && facesAcross) TextRt->SetLocalRotation(180);
  n->SetLocalPosition(from);
  n->SetLocalScale(0.f);
  // Starting at popupStart, red goes from -130 to -410 and blue from 130 to 410.
  const eng::Vec2 to = from + eng::Vec2{0, isRed ? -kTuning.popupMove : kTuning.popupMove};
  eng::tween::Scale(n, 1.f, kTuning.popupSeconds);
  eng::Ref<eng::Node> self = n;
  // Both tweens last equally long, so the growth is over when the node goes.
  eng::tween::LocalMove(n, to, kTuning.popupSeconds)->OnComplete([self] {
    if (self) self->Destroy();
  });
}

}  // namespace HorseRacing
