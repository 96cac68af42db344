/*
 * Builds the minigame's node tree and connects its components; no bout starts here. Values from
 * the tuning table are copied into the hands and the controller, which then hold references to the
 * nodes they move, show or hide. The host component, added last, receives the controller and the
 * score texts, and later calls the controller's Initialize and Play. Creation order matters,
 * because siblings are drawn in that order: the hands layer follows the buttons and so passes over
 * them.
 */
#include "games/clap/ClapHandsTemplate.h"

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/Text.h"
#include "games/clap/ClapHand.h"
#include "games/clap/ClapHandsClips.h"
#include "games/clap/ClapHandsGameMg.h"
#include "games/clap/ClapHandsPictures.h"
#include "games/clap/ClapHandsTuning.h"
#include "games/clap/GameController.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace ClapHandsGame {
namespace {

// One side's hand: a stretched layer so its parts share the screen-centre positions of the
// tuning table. Children in drawing order: target ring, shadow, hand (with its slap mark).
ClapHand* BuildHand(eng::Node* hands, bool red, eng::Node*& mark) {
  const HandTuning& t = red ? kTuning.red : kTuning.blue;
  eng::Node* layer = eng::UiBuild::MakeStretched(red ? "RedHand" : "BlueHand", hands);
  auto* hand = layer->AddComponent<ClapHand>();
  hand->isRed = red;
  hand->originPos = t.originPos;
  hand->readyAttackPos = t.readyAttackPos;
  hand->attackPos = t.attackPos;
  hand->shadowOffset = t.shadowOffset;
  hand->horOffset = t.horOffset;

  auto* ring = eng::PictureNode("AttackPoint", layer, Pictures::kAttackPoint)
      .Size(kTuning.attackPointSize).At(t.attackPos).image();
  ring->SetColor(red ? dp::Palette::RedLight : dp::Palette::BlueLight);
  // The ring pulses without end between its own size and 1.08, 0.45 s each way. The tween belongs
  // to the ring's node, not to the ClapHand, so the Kill at the start of a bout leaves it running.
  eng::tween::Scale(ring->node(), 1.08f, 0.45f)->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
  hand->AttackPoint = ring->node();
  hand->shadowRect = eng::PictureNode("Shadow", layer, Pictures::kShadow)
      .Size(kTuning.shadowSize).At({}).image()->node();
  eng::Node* palm = eng::PictureNode("Hand", layer, red ? Pictures::kHandRed : Pictures::kHandBlue)
      .Size(kTuning.handSize).At({}).image()->node();
  // Both hand pictures point up, so blue's is turned to face red. Only the palm turns; the layer
  // stays upright, which keeps positions and the shadow's offset in screen directions.
  if (!red) palm->SetLocalRotation(180);
  hand->handRect = palm;
  // As a child of the palm, the mark moves, scales and turns with the hand that was struck. Its
  // offset of 36.8 is toward the fingers, which for blue means down the screen.
  mark = eng::PictureNode("SlapMark", palm, Pictures::kSlapMark)
      .Size(kTuning.markSize).At({0, kTuning.handSize.y * 0.08f}).image()->node();
  mark->SetActive(false);
  // Comes after handRect and shadowRect are set, since SetPos skips a part that is missing.
  hand->SetPos(t.originPos);
  return hand;
}

// A side's big press button near its edge of the screen, marked with an open hand.
eng::Button* BuildClicker(eng::Node* root, bool red, bool facesAcross) {
  const float y = red ? -kTuning.clickerY : kTuning.clickerY;
  auto* button = eng::UiBuild::MakeButton(red ? "RedClicker" : "BlueClicker", root, {0, y}, kTuning.clickerSize,
                                          red ? dp::Palette::RedDeep : dp::Palette::BlueDeep);
  eng::Node* n = button->node();
  // Turned toward a second player seated at the far edge; against the computer it stays upright.
  if (facesAcross) n->SetLocalRotation(180);
  auto* face = n->GetComponent<eng::Image>();
  face->SetRoundRect(kTuning.clickerSize.y / 2);
  face->SetOutline(8, eng::Color(1, 1, 1, 0.9f));
  face->SetShadow({0, -12}, 20, dp::Palette::Shadow);
  button->SetPressedScale(0.96f);
  const eng::Vec2 icon{kTuning.clickerSize.y * 0.62f, kTuning.clickerSize.y * 0.84f};
  eng::PictureNode("Icon", n, red ? Pictures::kHandRed : Pictures::kHandBlue).Size(icon).At({0, 0});
  // The controller refuses a press while the side's button is inactive, so this also keeps input
  // off until play begins.
  n->SetActive(false);
  return button;
}

void PlaceBadge(eng::Text* score, eng::Vec2 at) {
  // The text sits inside its badge, so it is the parent that has to move.
  if (score && score->node()->parent()) score->node()->parent()->SetAnchoredPosition(at);
}
}  // namespace

eng::Node* BuildClapHands(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("ClapHandsGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  auto scores = dp::GameChrome::ScoreBadges(root, -kTuning.badgePos.y, twoPlayers);
  PlaceBadge(scores.red, kTuning.badgePos);
  // Multiplying by -1 mirrors the point through the centre: red's (-390, -850) gives blue's (390,
  // 850).
  PlaceBadge(scores.blue, kTuning.badgePos * -1.f);

  auto* gc = root->AddComponent<GameController>();
  gc->redClicker = BuildClicker(root, true, false);
  gc->blueClicker = BuildClicker(root, false, twoPlayers);
  eng::Node* hands = eng::UiBuild::MakeStretched("Hands", root);
  eng::Node* redMark = nullptr;
  eng::Node* blueMark = nullptr;
  gc->redHand = BuildHand(hands, true, redMark);
  gc->blueHand = BuildHand(hands, false, blueMark);
  // Each effect is the mark on that side's own hand, so red's is shown when blue's slap lands.
  gc->redEffect = redMark;
  gc->blueEffect = blueMark;

  gc->audioSource = root->AddComponent<eng::AudioSource>();
  gc->piaClip = res.LoadClip(Clips::kPia);
  gc->piaNullClip = res.LoadClip(Clips::kPiaNull);
  gc->swingClip = res.LoadClip(Clips::kSwing);
  gc->dodgeClip = res.LoadClip(Clips::kDodge);
  // Both values must be in place before the controller's Initialize, which lays out the first bout
  // from them.
  gc->attackIsRed = kTuning.attackIsRed;
  gc->WinScore = kTuning.WinScore;

  auto* mg = root->AddComponent<ClapHandsGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->controller = gc;
  return root;
}

}  // namespace ClapHandsGame
