/*
 * Shows a "+1" that grows while it rises, then destroys its own node.
 */
#include "games/skyscraper/SkyscraperSoure.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/skyscraper/SkyscraperTuning.h"

namespace SkyscraperGame {

void SkyscraperSoure::Play(bool isRed, eng::Vec2 at) {
  eng::Node* n = node();
  if (text) {
    text->SetText("+1");
    text->SetColor(isRed ? eng::Color(1, 0, 0, 1) : eng::Color(0, 0, 1, 1));
  }
  n->SetLocalPosition(at);
  n->SetLocalScale(0.f);
  eng::tween::Scale(n, 1.f, kTuning.popupSeconds);
  // The callback checks this reference, as the node may be gone before the move ends.
  eng::Ref<eng::Node> self = n;
  // Scale and move last equally long, so full size is reached at the top.
  eng::tween::LocalMove(n, at + eng::Vec2{0, kTuning.popupMove}, kTuning.popupSeconds)->OnComplete([self] {
    if (self) self->Destroy();
  });
}

}  // namespace SkyscraperGame
