#include "games/pinball/NumBoxMg.h"

#include <cmath>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/pinball/PinballGameMg.h"
#include "util/GameEvent.h"
#include "util/Sides.h"

namespace PinballGame {

void NumBoxMg::Init(int num, bool red) {
  attackNum = float(num);
  isRed = red;
  removed_ = false;
  ShowNum();
  if (bgImg) bgImg->SetPicture(red ? redSpr : blueSpr);
  node()->SetLayer(PinballGameMg::Layer(red));
}

int NumBoxMg::Left() const { return removed_ ? 0 : int(std::ceil(attackNum)); }

void NumBoxMg::ShowNum() {
  if (numTxt) numTxt->SetText(std::to_string(int(std::ceil(attackNum))));
}

void NumBoxMg::OnCollisionEnter(const eng::Collision& collision) {
  // Strikes count when a contact begins, never while it lasts: a ball resting against a box
  // for a few steps is still one strike.
  if (removed_ || !collision.other || collision.other->name().find("ball") == std::string::npos) return;
  PinballGameMg* game = PinballGameMg::Instance();
  if (!game || !game->IsPlaying()) return;
  Strike();
}

void NumBoxMg::Strike() {
  PinballGameMg* game = PinballGameMg::Instance();
  attackNum -= 1;
  ShowNum();
  const eng::Vec2 at = PinballGameMg::FieldPoint(node());
  dp::GameEvent(kGameName, "strike", dp::Sides::Name(isRed), {{"x", at.x}, {"y", at.y}, {"left", Left()}});
  game->PlaySound(true);
  if (skinRt) {
    eng::tween::Kill(skinRt.get());
    skinRt->SetLocalScale(1);
    eng::tween::PunchScale(skinRt.get(), {0.16f, 0.16f}, 0.2f, 6, 0.6f);
  }
  if (attackNum > 0) return;
  // Gone at once for the physics too, so a second ball in the same step cannot strike it again.
  removed_ = true;
  game->PlaySound(false);
  game->ShowBurst(at, isRed);
  node()->SetActive(false);
  node()->Destroy();
  game->IsRemoveNumBoxAll(isRed);
}

}  // namespace PinballGame
