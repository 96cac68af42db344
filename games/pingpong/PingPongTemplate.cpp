/*
 * Builds the ping-pong scene in code and registers it as a template, along with its pictures and
 * clips. Under the root lies a play node whose origin is the table's centre; the table, net,
 * rackets, ball, trail and bursts are its children, so their positions share one space. The
 * helpers make each part with its picture, contact circle or animation, and the game, ball and
 * racket components are linked to one another last, once they exist. The ball's clips are loaded
 * by name during the build, so they have to be registered before then.
 */
#include "games/pingpong/PingPongTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/pingpong/DesktopMg.h"
#include "games/pingpong/PingPongBallMg.h"
#include "games/pingpong/PingPongGameMg.h"
#include "games/pingpong/PingPongPictures.h"
#include "games/pingpong/PingPongSounds.h"
#include "games/pingpong/PingPongTuning.h"
#include "games/pingpong/RacketMg.h"
#include "util/GameChrome.h"
#include "util/Trail.h"

namespace PingPongGame {
namespace {
constexpr const char* kTemplate = "GamePrefabs/PingPongGame";

/// A body of its own so the scene's physics reports the racket and the ball overlapping; both
/// are placed by code, so they are kinematic triggers.
void AddContactCircle(eng::Node* n, float radius) {
  n->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  n->AddComponent<eng::CircleCollider>(radius)->SetTrigger(true);
}

// A burst that swells and fades over the effect's short life.
void AddBurstState(eng::Node* n, const std::string& state, float spin) {
  auto* anim = n->AddComponent<eng::Animator>();
  const float life = kTuning.aniTime;
  anim->AddState({state, life, false, [life, spin](eng::Node* node, float s) {
                    const float u = std::min(1.f, s / life);
                    // Grows fast, then settles: the scale is 0.35 at the start, about 1.06 at half
                    // the life and 1.3 at the end. Alpha goes 1, 0.75, 0 over the same points, so
                    // the burst has faded out completely when the state ends.
                    node->SetLocalScale(0.35f + 0.95f * (1 - (1 - u) * (1 - u)));
                    node->SetLocalRotation(spin * u);
                    if (auto* img = node->GetComponent<eng::Image>()) img->SetAlpha(1 - u * u);
                  },
                  {}});
}

eng::Node* BuildRacket(eng::Node* play, bool isRed, eng::Vec2 at) {
  eng::Node* racket = eng::Node::Create(isRed ? "RacketRed" : "RacketBlue", play);
  racket->SetSize({kTuning.bladeRadius * 2, kTuning.bladeRadius * 2});
  racket->SetLocalPosition(at);
  // This circle is smaller than the drawn blade, 62 against 78, so the ball overlaps the picture's
  // rim a little before a contact counts.
  AddContactCircle(racket, kTuning.racketRadius);

  // The picture hangs off the blade's centre, handle towards its player's edge of the screen.
  const eng::Vec2 size = kTuning.racketPicture;
  // Takes the blade as a circle as wide as the picture and touching its top edge. Its centre is
  // then 300 / 2 - 180 / 2 = 60 above the picture's centre, so red's picture moves down by 60 and
  // blue's, turned half round, moves up by 60. Both blades end up centred on the racket node,
  // where the contact circle is.
  const float bladeAbove = size.y / 2 - size.x / 2;
  const eng::Vec2 rest{0, isRed ? -bladeAbove : bladeAbove};
  const float turn = isRed ? 0.f : 180.f;
  eng::Image* pic = eng::PictureNode("Picture", racket, isRed ? kRacketRedPicture : kRacketBluePicture)
      .Size(size).image();
  pic->node()->SetLocalPosition(rest);
  pic->node()->SetLocalRotation(turn);
  auto* swing = pic->node()->AddComponent<eng::Animator>();
  // RacketMg::OnTriggerEnter builds the same name from SideName to play this state, so the two
  // spellings have to change together.
  swing->AddState({std::string("racket_swing_") + (isRed ? "red" : "blue"), kTuning.swingSeconds, false,
                   [rest, turn](eng::Node* n, float s) {
                     const float u = std::min(1.f, s / kTuning.swingSeconds);
                     n->SetLocalScale(1 + 0.14f * std::sin(eng::kPi * u));
                     // The tilt reaches 9 degrees a quarter of the way through and swings back to
                     // -3 at three quarters. Both sines are 0 at u = 0 and u = 1, so the stroke
                     // begins and ends in the rest pose without a jump.
                     n->SetLocalRotation(turn + 12 * std::sin(2 * eng::kPi * u) * (1 - u));
                     n->SetLocalPosition(rest);
                   },
                   {}});

  auto* mg = racket->AddComponent<RacketMg>();
  mg->racketRt = racket;
  mg->racketParentRt = play;
  mg->swing = swing;
  // RacketMg::Awake derives isAi from this flag, so it has to be set before Awake runs.
  mg->isRed = isRed;
  return racket;
}

eng::Node* BuildEffect(eng::Node* play, const char* name, const char* picture, float size, const char* state,
                       float spin) {
  eng::Image* img = eng::PictureNode(name, play, picture).Size({size, size}).image();
  AddBurstState(img->node(), state, spin);
  return img->node();
}

PingPongBallMg* BuildBall(eng::Node* play) {
  auto& res = eng::Engine::Get().resources();
  eng::Node* trailNode = eng::Node::Create("Trail", play);
  auto* trail = trailNode->AddComponent<dp::Trail>();
  trail->seconds = kTuning.trailSeconds;
  trail->minStep = kTuning.trailMinStep;
  // The trail is a child of play, outside the half-scale box, so its width is converted to canvas
  // units: 160 * 0.5 * 0.8 = 64, narrowing to 9.6.
  const float width = kTuning.ballSize * kTuning.ballBoxScale * 0.8f;
  trail->bands = {dp::Trail::Band::Fading(width, width * 0.15f, eng::Color(1, 1, 1, 0.55f))};

  eng::Node* box = eng::Node::Create("ballBox", play);
  box->SetSize({kTuning.ballSize, kTuning.ballSize});
  box->SetLocalScale(kTuning.ballBoxScale);
  // Starts on red's side of the net, in keeping with RedServes, which gives red the first point.
  box->SetLocalPosition({0, -kTuning.serveY});
  // The box's scale halves this radius to 32 on the canvas. Racket and ball therefore touch at 62
  // + 32 = 94 between centres, less than the 100 by which aiMiss shifts the computer's aim at the
  // least; raising either radius eats into that gap.
  AddContactCircle(box, kTuning.ballRadius);
  eng::Image* shadow = eng::PictureNode("Shadow", box, kShadowPicture)
      .Size({kTuning.shadowSize, kTuning.shadowSize}).image();
  shadow->node()->SetLocalPosition({kTuning.shadowRestX, 0});
  eng::Image* ring = eng::PictureNode("ServeRing", box, kServeRingPicture)
      .Size({kTuning.serveRingSize, kTuning.serveRingSize}).image();
  auto* pulse = ring->node()->AddComponent<eng::Animator>();
  pulse->AddState({"pingpong_serve", kTuning.servePulseSeconds, true, [](eng::Node* n, float s) {
                     // One full sine wave per pulse, so the last frame joins the first smoothly.
                     // Scale swings between 0.88 and 1.12, and alpha between 0.5 and 1.
                     const float w = std::sin(2 * eng::kPi * s / kTuning.servePulseSeconds);
                     n->SetLocalScale(1 + 0.12f * w);
                     if (auto* img = n->GetComponent<eng::Image>()) img->SetAlpha(0.75f + 0.25f * w);
                   },
                   {}});
  eng::Image* ball = eng::PictureNode("Ball", box, kBallPicture).Size({kTuning.ballSize, kTuning.ballSize}).image();
  // The ground-level scale, 0.7, which draws the ball 160 * 0.5 * 0.7 = 56 wide on the canvas.
  ball->node()->SetLocalScale(1 - kTuning.scaleSmall);
  trail->target = box;

  auto* mg = box->AddComponent<PingPongBallMg>();
  mg->boxRt = box;
  mg->ballRt = ball->node();
  mg->shadowTf = shadow->node();
  mg->serveRing = ring->node();
  mg->trailRenderer = trail;
  mg->audioSource = box->AddComponent<eng::AudioSource>();
  // The order follows the values of EBallSoundName: hit is 0, rebound is 1.
  mg->audioClipList = {res.LoadClip(kClipHit), res.LoadClip(kClipRebound)};
  mg->aniGoTable = BuildEffect(play, "aniGoTable", kBouncePicture, kTuning.bounceBurstSize, "pingpong_table", 0);
  mg->aniGoRed = BuildEffect(play, "aniGoRed", kHitRedPicture, kTuning.hitBurstSize, "pingpong_hit_red", 40);
  mg->aniGoBlue = BuildEffect(play, "aniGoBlue", kHitBluePicture, kTuning.hitBurstSize, "pingpong_hit_blue", -40);
  return mg;
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPeople = dp::GameMg::Instance().PkType == dp::EPKType::User;
  eng::Node* root = eng::Node::Create("PingPongGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);

  // The table's space: origin at the table's centre, which is the centre of the screen.
  eng::Node* play = eng::Node::Create("PlayRt", root);
  play->SetSize({eng::Engine::CanvasSize().x, eng::Engine::CanvasSize().y});
  const float rim = kTuning.tableRim;
  // The rim is added on both sides, giving 776 by 1316, so the playing surface inside it keeps the
  // size that the rules use.
  eng::Image* table = eng::PictureNode("Desktop", play, kTablePicture)
      .Size(kTuning.BallTable + eng::Vec2{2 * rim, 2 * rim}).image();
  table->node()->AddComponent<DesktopMg>();
  eng::PictureNode("Net", play, kNetPicture).Size({kTuning.BallTable.x + 2 * kTuning.netOverhang, 40});

  // Red's home is blue's mirrored across the net.
  eng::Node* red = BuildRacket(play, true, {0, -kTuning.InitAiPoint.y});
  eng::Node* blue = BuildRacket(play, false, kTuning.InitAiPoint);
  PingPongBallMg* ball = BuildBall(play);

  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.scoreDistance, twoPeople);

  auto* mg = root->AddComponent<PingPongGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->mPingPongBallMg = ball;
  mg->mRacketMgRed = red->GetComponent<RacketMg>();
  mg->mRacketMgBlue = blue->GetComponent<RacketMg>();
  ball->game = mg;
  // A racket without these links does nothing of its own: Update returns early without game, and
  // OnTriggerEnter needs both.
  for (RacketMg* r : {mg->mRacketMgRed.get(), mg->mRacketMgBlue.get()}) {
    r->game = mg;
    r->mPingPongBox = ball;
  }
  return root;
}
}  // namespace

void RegisterPingPong(eng::Resources& r) {
  RegisterPictures(r);
  RegisterClips(r);
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace PingPongGame
