/*
 * Builds the whole match as a node tree and registers the builders under their template paths.
 * Build makes the backdrop, both sides from one layout routine, a shared layer for shots, the time
 * bar, the score badges and the sounds, then hands the parts to ShootGameMg, which runs the match
 * through those references. Shots and bursts have builders of their own because they are created
 * during play, from the paths stored in Player and ShootGameMg.
 */
#include "games/shoot/ShootTemplate.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/shoot/Ball.h"
#include "games/shoot/Delta.h"
#include "games/shoot/Player.h"
#include "games/shoot/ShootGameMg.h"
#include "games/shoot/ShootPictures.h"
#include "games/shoot/ShootTarget.h"
#include "games/shoot/ShootTuning.h"
#include "games/shoot/ShootWall.h"
#include "games/shoot/Shooter.h"
#include "games/shoot/ShootSounds.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace ShootGame {
namespace {
// These paths are used twice, to register the builders and to tell the components what to
// instantiate, so both uses must share the constants.
constexpr const char* kShotRed = "Prefabs/ShootGame/ShotRed";
constexpr const char* kShotBlue = "Prefabs/ShootGame/ShotBlue";
constexpr const char* kDeltaRed = "Prefabs/ShootGame/DeltaRed";
constexpr const char* kDeltaBlue = "Prefabs/ShootGame/DeltaBlue";
// Half of a canvas of 1125 by 2436 units; the side and back walls stand just outside these edges.
constexpr float kHalfWidth = 562.5f;
constexpr float kHalfHeight = 1218;

eng::Node* BuildShot(eng::Node* parent, bool red) {
  eng::Node* n = eng::Node::Create("Ball", parent);
  const float d = 2 * kTuning.ShotRadius;
  // The picture is 1.6 times the collider's diameter, 51.2 against 32, because its outer part is
  // only glow; the solid pellet drawn inside comes to about 35.
  eng::PictureNode("Pellet", n, red ? Pictures::ShotRed : Pictures::ShotBlue).Size(d * 1.6f);
  n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  n->AddComponent<eng::CircleCollider>(kTuning.ShotRadius)->SetTrigger(true);
  auto* ball = n->AddComponent<Ball>();
  ball->isRed = red;
  ball->volecity = kTuning.volecity;
  return n;
}
eng::Node* BuildShotRed(eng::Node* parent) { return BuildShot(parent, true); }
eng::Node* BuildShotBlue(eng::Node* parent) { return BuildShot(parent, false); }

// Makes just a sized node with its component. ShootGameMg::GetDelta places the burst and then
// calls Run on it.
eng::Node* BuildDelta(eng::Node* parent, bool red) {
  eng::Node* n = eng::Node::Create("Delta", parent);
  n->SetSize({kTuning.DeltaSize, kTuning.DeltaSize});
  n->AddComponent<Delta>()->isRed = red;
  return n;
}
eng::Node* BuildDeltaRed(eng::Node* parent) { return BuildDelta(parent, true); }
eng::Node* BuildDeltaBlue(eng::Node* parent) { return BuildDelta(parent, false); }

// The node and its trigger get the same size, and the position is in the side's own space, so
// blue's walls turn with blue's side.
void Wall(eng::Node* side, const char* name, bool red, eng::Vec2 at, eng::Vec2 size) {
  eng::Node* n = eng::Node::Create(name, side);
  n->SetSize(size);
  n->SetAnchoredPosition(at);
  n->AddComponent<eng::BoxCollider>(size)->SetTrigger(true);
  n->AddComponent<ShootWall>()->isRed = red;
}

// The row node carries the height and the target moves inside it, since ShootTarget changes only
// its local x. The points label is a child of the target and so travels with it.
ShootTarget* BuildTarget(eng::Node* side, bool red, int i, const TargetData& data) {
  eng::Node* row = eng::Node::Create("Row_" + std::to_string(i), side);
  row->SetLocalPosition({0, data.y});
  // The rail is one diameter longer than the sweep, so the plate's edge just reaches the rail's
  // end: 860 + 150 gives 1010.
  eng::PictureNode("Rail", row, Pictures::Rail).Size({data.xSize + data.size, 30});
  eng::Node* n =
      eng::PictureNode("Target_" + std::to_string(i), row, red ? Pictures::TargetRed : Pictures::TargetBlue)
          .Size(data.size)
          .node();
  auto* label = dp::GameChrome::Label(n, "Points", "+" + std::to_string(data.score), {0, -data.size * 0.62f},
                                      {data.size, 44}, 38, eng::Color::White());
  label->SetBold(true);
  n->AddComponent<eng::CircleCollider>(data.size / 2)->SetTrigger(true);
  auto* target = n->AddComponent<ShootTarget>();
  target->isRed = red;
  target->moveTime = data.moveTime;
  target->xSize = data.xSize;
  target->score = data.score;
  return target;
}

// One side, built the way red sees it; blue's is the same turned half a turn about the middle
// of the screen, so its gun stands at the top and its button and texts read for the player
// opposite.
Player* BuildSide(eng::Node* field, eng::Node* shots, bool red, bool blueIsAI) {
  eng::Node* side = eng::Node::Create(red ? "RedPlayer" : "BluePlayer", field);
  side->Stretch();
  if (!red) side->SetLocalRotation(180);
  auto* player = side->AddComponent<Player>();
  player->isRed = red;
  player->BallTamplate = red ? kShotRed : kShotBlue;
  player->ballSpeed = kTuning.volecity;
  // Both sides put their shots under this one node, outside the turned side nodes.
  player->shootParent = shots;

  const float t = kTuning.WallThickness;
  eng::PictureNode("Counter", side, Pictures::Counter).Size({2 * kHalfWidth, t}).At({0, kTuning.MiddleWallY - t / 2});
  // MiddleWallY is the wall's upper edge: with thickness 60 it spans -100 to -40 on red's side,
  // and 40 to 100 for blue's after the half turn.
  Wall(side, "MiddleWall", red, {0, kTuning.MiddleWallY - t / 2}, {2 * kHalfWidth + 2 * t, t});
  // The inner face lies exactly on the screen edge. The wall spans -1278 to 60 in height, one
  // thickness past each end of the half, so it overlaps the back wall and leaves no gap at the
  // corner.
  Wall(side, "LeftWall", red, {-kHalfWidth - t / 2, -kHalfHeight / 2}, {t, kHalfHeight + 2 * t});
  Wall(side, "RightWall", red, {kHalfWidth + t / 2, -kHalfHeight / 2}, {t, kHalfHeight + 2 * t});
  Wall(side, "BackWall", red, {0, -kHalfHeight - t / 2}, {2 * kHalfWidth + 2 * t, t});
  for (size_t i = 0; i < kTuning.targets.size(); ++i)
    player->shootTargets.push_back(BuildTarget(side, red, int(i), kTuning.targets[i]));

  eng::Node* gun = eng::Node::Create("Gun", side);
  gun->SetLocalPosition(kTuning.GunPivot);
  // The art is shifted so that the gun turns about a point 40 units above its lower end: 260 tall,
  // it spans -40 to 220 around the pivot.
  eng::Image* art = eng::PictureNode("GunArt", gun, red ? Pictures::GunRed : Pictures::GunBlue)
                        .Size(kTuning.GunSize)
                        .AtLocal({0, kTuning.GunSize.y / 2 - 40});
  art->SetShadow({8, -12}, 14, dp::Palette::Shadow);
  // As a child of the gun the muzzle swings with it, and the line from pivot to muzzle is the
  // direction of fire. It must stay off the pivot, or there would be no direction.
  eng::Node* muzzle = eng::Node::Create("Muzzle", gun);
  muzzle->SetLocalPosition({0, kTuning.MuzzleLength});
  player->gun = gun;
  player->shootAnchor = muzzle;

  auto* shooter = side->AddComponent<Shooter>();
  shooter->gun = gun;
  shooter->rotateTime = kTuning.rotateTime;
  shooter->startAngle = kTuning.startAngle;
  shooter->endAngle = kTuning.endAngle;
  shooter->MaxBulletCount = kTuning.MaxBulletCount;
  shooter->RecoverTime = kTuning.RecoverTime;
  // One icon per shot in the magazine, in order from BulletFirst: x is 150, 184, 218, 252 and 286.
  // The loop and the Shooter share MaxBulletCount, so the icons match the magazine's size.
  for (int i = 0; i < kTuning.MaxBulletCount; ++i)
    shooter->bullets.push_back(eng::PictureNode("Bullet_" + std::to_string(i), side, Pictures::Bullet)
                                   .Size(kTuning.BulletSize)
                                   .At(kTuning.BulletFirst + eng::Vec2{kTuning.BulletPitch * float(i), 0})
                                   .node());
  player->shooter = shooter;

  // Against the computer blue has no button to press.
  if (red || !blueIsAI) {
    eng::Node* button = eng::Node::Create("FireButton", side);
    button->SetSize({kTuning.FireButtonSize, kTuning.FireButtonSize});
    button->SetAnchoredPosition(kTuning.FireButtonAt);
    button->AddComponent<eng::Image>()->SetPicture(red ? Pictures::FireRed : Pictures::FireBlue);
    player->shootBtn = button->AddComponent<eng::Button>();
  }
  return player;
}

eng::Node* Build(eng::Node* parent) {
  // The mode is read while the tree is built, so PkType has to be set before the template is
  // instantiated; changing it later neither adds nor removes blue's button.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  eng::Node* field = eng::Node::Create("Field", root);
  field->Stretch();
  eng::Node* shots = eng::Node::Create("Shots", field);
  shots->Stretch();
  Player* red = BuildSide(field, shots, true, !twoPlayers);
  Player* blue = BuildSide(field, shots, false, !twoPlayers);
  // The sides were added after the shots node, so it is moved to the end to draw shots over both
  // of them.
  shots->SetAsLastSibling();

  eng::Node* barBack = eng::Node::Create("TimeBarBack", root);
  // The back is 12 units larger each way, which leaves a rim of 6 around the full bar.
  barBack->SetSize({kTuning.TimeBarWidth + 12, kTuning.TimeBarHeight + 12});
  auto* back = barBack->AddComponent<eng::Image>();
  back->SetRoundRect((kTuning.TimeBarHeight + 12) / 2);
  back->SetColor(dp::Palette::Night);
  // Neither part of the bar takes touches, so it cannot block what lies beneath it.
  back->SetRaycastTarget(false);
  eng::Node* bar = eng::Node::Create("procTime", barBack);
  bar->SetSize({kTuning.TimeBarWidth, kTuning.TimeBarHeight});
  auto* fill = bar->AddComponent<eng::Image>();
  fill->SetRoundRect(kTuning.TimeBarHeight / 2);
  fill->SetColor(dp::Palette::Gold);
  fill->SetRaycastTarget(false);

  auto scores = dp::GameChrome::ScoreBadgesAt(root, kTuning.ScoreBadgeAt, twoPlayers);
  auto* sounds = root->AddComponent<Sounds>();
  sounds->audioSource = root->AddComponent<eng::AudioSource>();
  sounds->audioVolume = kTuning.audioVolume;
  // The clips must be registered before this runs; Register does that along with the template.
  // Sounds skips a null clip, so a missing one means silence.
  sounds->shootClip = res.LoadClip(kClipShoot);
  sounds->shootedClip = res.LoadClip(kClipShooted);

  auto* mg = root->AddComponent<ShootGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->redPlayer = red;
  mg->bluePlayer = blue;
  mg->procTime = fill;
  mg->sounds = sounds;
  mg->redDelta = kDeltaRed;
  mg->blueDelta = kDeltaBlue;
  // Must be set before InitData, which copies playTime into the running clock.
  mg->playTime = kTuning.playTime;
  return root;
}
}  // namespace

// Only the builder functions are stored here. Nodes are made when a path is instantiated, so
// nothing in this call depends on the game mode.
void RegisterTemplate(eng::Resources& r) {
  r.RegisterTemplate(kShotRed, BuildShotRed);
  r.RegisterTemplate(kShotBlue, BuildShotBlue);
  r.RegisterTemplate(kDeltaRed, BuildDeltaRed);
  r.RegisterTemplate(kDeltaBlue, BuildDeltaBlue);
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace ShootGame
