#include "games/roadwar/RoadWarTemplate.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "games/roadwar/BuffMg.h"
#include "games/roadwar/LongAnimations.h"
#include "games/roadwar/LongBoxMg.h"
#include "games/roadwar/RoadWarGameMg.h"
#include "games/roadwar/RoadWarPictures.h"
#include "games/roadwar/RoadWarSounds.h"
#include "games/roadwar/RoadWarTuning.h"
#include "games/roadwar/TreeBgMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/Sides.h"

namespace RoadWarGame {
namespace {

/// Texts on blue's road face blue's player in a game for two; against the computer they are
/// turned back to face red, the only reader.
void FaceReader(eng::Node* text, bool red, bool twoPlayers) {
  if (!red && !twoPlayers) text->SetLocalRotation(180);
}

BuffMg* BuildBuff(eng::Node* strip, bool twoPlayers) {
  const bool red = strip->parent()->name() == "RedRoad";
  eng::Node* n = eng::Node::Create("buff", strip);
  n->SetSize(kTuning.buffSize);
  auto* panel = n->AddComponent<eng::Image>();
  panel->SetPicture(Pictures::kGateGood);
  panel->SetRaycastTarget(false);
  n->AddComponent<eng::BoxCollider>(kTuning.buffColliderSize)->SetTrigger(true);
  eng::Text* label = dp::GameChrome::Label(n, "Label", "", {0, 2}, {kTuning.buffSize.x, 100}, 74, dp::Palette::Ink);
  FaceReader(label->node(), red, twoPlayers);
  auto* buff = n->AddComponent<BuffMg>();
  buff->buffRt = n;
  buff->panel = panel;
  buff->text = label;
  return buff;
}

LongBoxMg* BuildLong(eng::Node* road, bool red, bool twoPlayers) {
  eng::Node* n = eng::Node::Create("Long", road);
  n->SetSize(kTuning.longSize);
  n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  n->AddComponent<eng::BoxCollider>(kTuning.longColliderSize)->SetTrigger(true);
  eng::Image* img = eng::PictureNode("LongImg", n, red ? Pictures::kLongRed : Pictures::kLongBlue)
                        .Size(kTuning.longSize).TakesPointer();  // swipes start on the dragon
  auto* animator = img->node()->AddComponent<eng::Animator>();
  AddLongStates(*animator, red);

  eng::Node* pill = eng::PictureNode("PowerPill", n, Pictures::kPowerPill).Size({190, 84}).At(kTuning.fightTxtAt).node();
  FaceReader(pill, red, twoPlayers);
  eng::Text* power = dp::GameChrome::Label(pill, "FightTxt", "0", {0, 0}, {190, 84}, 58, dp::Sides::Deep(red));

  auto* mg = n->AddComponent<LongBoxMg>();
  mg->longRt = n;
  mg->isRed = red;
  mg->animator = animator;
  mg->audioSource = n->AddComponent<eng::AudioSource>();
  mg->fightTxt = power;
  n->SetAnchoredPosition(kTuning.longStart);
  return mg;
}

/// One side's road: the scrolling roadside, the gate strip at the far end and the dragon.
eng::Node* BuildRoad(eng::Node* root, bool red, bool twoPlayers, RoadWarGameMg* game) {
  eng::Node* road = eng::Node::Create(red ? "RedRoad" : "BlueRoad", root);
  road->SetSize(kTuning.boxSize);
  road->SetAnchoredPosition({0, (red ? -1 : 1) * kTuning.boxSize.y / 2});
  // Blue's road runs down from the top, so the two dragons meet at the middle.
  if (!red) road->SetLocalRotation(180);
  road->AddComponent<eng::RectMask>();

  eng::Node* strip = eng::Node::Create("TreeBox", road);
  strip->SetSize({kTuning.boxSize.x, kTuning.treeResetY});
  strip->SetAnchoredPosition({0, kTuning.treeResetY});
  // Four repeats of the road pattern cover the road wherever the strip is on its way down.
  eng::PictureNode("Road", strip, red ? Pictures::kRoadRed : Pictures::kRoadBlue)
      .Size({kTuning.boxSize.x, 4 * kTuning.treeResetY})
      .At({0, -kTuning.treeResetY / 2});
  auto* trees = road->AddComponent<TreeBgMg>();
  trees->treeBoxRt = strip;
  trees->game = game;

  eng::Node* buffs = eng::Node::Create("BuffBox", road);
  buffs->SetSize({kTuning.boxSize.x, 0});
  buffs->SetAnchoredPosition({0, kTuning.boxSize.y / 2});
  (red ? game->redBoxRt : game->blueBoxRt) = buffs;

  LongBoxMg* dragon = BuildLong(road, red, twoPlayers);
  dragon->game = game;
  (red ? game->mLongMgRed : game->mLongMgBlue) = dragon;
  return road;
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  // The entry component comes first so the parts can be handed to it; its set-up runs when
  // the host starts the game, after the whole tree is built.
  auto* mg = root->AddComponent<RoadWarGameMg>();
  BuildRoad(root, true, twoPlayers, mg);
  BuildRoad(root, false, twoPlayers, mg);
  mg->buffPrefab = [twoPlayers](eng::Node* strip) { return BuildBuff(strip, twoPlayers); };

  eng::Node* clash = eng::PictureNode("Clash", root, Pictures::kClash).Size(260).node();
  clash->SetActive(false);
  mg->clashGo = clash;

  auto scores = dp::GameChrome::ScoreBadgesAt(root, kTuning.scoreAt, twoPlayers);
  for (eng::Text* t : {scores.red, scores.blue}) t->node()->parent()->SetLocalScale(kTuning.scoreScale);
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;

  auto* bgm = root->AddComponent<eng::AudioSource>();
  bgm->clip = res.LoadClip(Sounds::kBgm);
  bgm->loop = true;
  bgm->channel = eng::AudioChannel::Music;
  bgm->SetVolume(0.5f);
  mg->audioSourceBgm = bgm;
  auto* run = root->AddComponent<eng::AudioSource>();
  run->clip = res.LoadClip(Sounds::kRun);
  mg->audioSourceRun = run;
  mg->audioClipList = {res.LoadClip(Sounds::kAttack), res.LoadClip(Sounds::kRoar), res.LoadClip(Sounds::kTrigger)};
  return root;
}

}  // namespace

void RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

}  // namespace RoadWarGame
