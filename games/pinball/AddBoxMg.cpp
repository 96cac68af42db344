/*
 * Lets a ball collect a box of extra balls once. Init sets the number, the side and the physics
 * layer; the first contact with a ball during play then plays the hit sound, shows a rising "+n",
 * removes the box and credits the other colour through PinballGameMg. The popup hangs under the
 * game's effects node, not under the box, so it outlives the box.
 */
#include "games/pinball/AddBoxMg.h"

#include <string>

#include "core/GameMg.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "games/pinball/PinballGameMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace PinballGame {
namespace {
constexpr float kPopupRise = 150;
constexpr float kPopupSeconds = 0.7f;
}  // namespace

void AddBoxMg::Init(int num, bool red) {
  addNum = num;
  isRed = red;
  taken_ = false;
  if (numTxt) numTxt->SetText("+" + std::to_string(num));
  node()->SetLayer(PinballGameMg::Layer(red));
}

void AddBoxMg::OnCollisionEnter(const eng::Collision& collision) {
  // The flag turns away a second ball that touches the box in the same step. Balls are known by
  // "ball" in their node's name, so a renamed ball prefab would collect nothing.
  if (taken_ || !collision.other || collision.other->name().find("ball") == std::string::npos) return;
  PinballGameMg* game = PinballGameMg::Instance();
  if (!game || !game->IsPlaying()) return;
  taken_ = true;
  game->PlaySound(true);
  ShowPopup();
  node()->SetActive(false);
  node()->Destroy();
  game->AddExtraBalls(isRed, addNum);
}

// "+n" in the striker's colour rises from where the box stood.
void AddBoxMg::ShowPopup() {
  PinballGameMg* game = PinballGameMg::Instance();
  if (!game || !game->effectsRt) return;
  const bool strikerRed = !isRed;
  const eng::Vec2 at = PinballGameMg::FieldPoint(node());
  eng::Text* text = dp::GameChrome::Label(game->effectsRt.get(), "addPopup", "+" + std::to_string(addNum), at, {260, 120},
                                          96, strikerRed ? dp::Palette::RedDeep : dp::Palette::BlueDeep);
  text->SetBold(true);
  text->SetOutline(8, eng::Color::White());
  eng::Node* n = text->node();
  // Seen from the striker's end of the device: blue's words face across in a two-person game.
  const bool facesAcross = !strikerRed && !dp::GameMg::Instance().VsAI();
  // With two people at one device, blue reads from the opposite end.
  if (facesAcross) n->SetLocalRotation(180);
  const float rise = strikerRed ? -kPopupRise : kPopupRise;  // towards the striker's launcher
  eng::tween::LocalMove(n, at + eng::Vec2{0, rise}, kPopupSeconds)->SetEase(eng::Ease::OutCubic);
  eng::Ref<eng::Text> ref(text);
  eng::tween::FromTo(n, 1, 0, kPopupSeconds, [ref](float a) {
    if (ref) ref->SetAlpha(a);
  })->SetEase(eng::Ease::InQuad).OnComplete([n] { n->Destroy(); });
}

}  // namespace PinballGame
