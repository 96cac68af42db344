/*
 * Builds the whole game as a node tree and wires its parts together. Build lays the backdrop,
 * scores, touch areas, rails, goals, saucers and ball under one root, then hands the finished
 * pieces to GameController and BouncyBallGameMg. Rails and saucers carry a ReflectDir, which turns
 * the ball; goals carry a Def, whose touch signal becomes a miss on the controller. Red's half is
 * below the middle and blue's above, so most helpers use a sign s of -1 for red and 1 for blue.
 * Effects are built hidden or at rest and wait for a Play call.
 */
#include "games/bouncyball/BouncyBallTemplate.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/bouncyball/Ball.h"
#include "games/bouncyball/BouncyBallGameMg.h"
#include "games/bouncyball/BouncyBallPictures.h"
#include "games/bouncyball/BouncyBallTuning.h"
#include "games/bouncyball/Def.h"
#include "games/bouncyball/GameController.h"
#include "games/bouncyball/Line.h"
#include "games/bouncyball/ReflectDir.h"
#include "games/bouncyball/Sounds.h"
#include "games/bouncyball/Toucher.h"
#include "games/bouncyball/UFO.h"
#include "games/bouncyball/UFOAI.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/Trail.h"
#include "util/tween/AlphaTweener.h"
#include "util/tween/RectMoveTweener.h"
#include "util/tween/ScaleTweener.h"
#include "util/tween/TweenAni.h"

namespace BouncyBallGame {
namespace {
using eng::Vec2;
using FrameWork::TweenAni;
namespace P = dp::Palette;

constexpr float kRailWidth = 14;
constexpr float kRailGlowWidth = 46;
constexpr float kGoalGlowHeight = 100;
constexpr float kUfoHitLift = 12;  // the hit box sits towards the dome, which faces the field

// Sets up the timing only; the tweeners added to the same node say what changes. Callers that want
// an effect to go out and come back use Once with two durations, and those that run one way use
// SingleOnce with a back duration of 0.
TweenAni* Tween(eng::Node* n, TweenAni::RunType type, float front, float back, eng::Ease frontEase) {
  auto* ani = n->AddComponent<TweenAni>();
  ani->runTimeFunc = TweenAni::RunTimeFunc::Script;
  ani->runType = type;
  ani->frontDuration = front;
  ani->frontEase = frontEase;
  ani->backDuration = back;
  ani->backEase = eng::Ease::OutQuad;
  return ani;
}

// A side rail: the inner edge at railInnerX, a collider reaching out past the screen, the drawn rail
// between the goal lines (the left one leaves room for the exit button) and its glow.
void BuildRail(eng::Node* field, bool left) {
  // Points outward from the field, so the bounce normal below is -s: the left rail has s = -1 and
  // pushes the ball towards (1, 0).
  const float s = left ? -1.f : 1.f;
  eng::Node* rail = eng::Node::Create(left ? "RailLeft" : "RailRight", field);
  rail->SetLocalPosition({s * kTuning.railInnerX, 0});
  rail->AddComponent<ReflectDir>(Vec2{-s, 0});
  auto* box = rail->AddComponent<eng::BoxCollider>(Vec2{kTuning.railThickness, 2 * eng::Engine::CanvasSize().y});
  // Moves the box outward by half its thickness, so its inner face lies exactly on railInnerX. The
  // depth behind that face gives a fast ball something to overlap instead of stepping past.
  box->SetOffset({s * kTuning.railThickness / 2, 0});
  box->SetTrigger(true);

  eng::Node* glow = eng::Node::Create("Glow", rail);
  auto* group = glow->AddComponent<eng::CanvasGroup>();
  // The glow stays invisible until Line's flash raises this one group, which fades both pieces of
  // a split rail together.
  group->SetAlpha(0);
  // The drawn rail and its glow run between the goal lines, the left ones in two pieces.
  const float top = kTuning.goalLineY, gap = left ? kTuning.exitGap : 0;
  auto strip = [&](eng::Node* parent, const std::string& name, float width, float inset, eng::Color c) {
    // The inset is how far a strip reaches into the field. The glow gets 46 / 2 - 16 = 7 and the
    // rail 14 / 2 - 0 = 7, so both are centred 7 units outside the inner edge and the glow
    // surrounds the rail evenly.
    const float x = s * (width / 2 - inset), h = top - gap;
    // Without a gap one strip covers the full height. With one, two strips of height h run from
    // the gap to the goal lines: for top 1000 and gap 100, h is 900 and the centres lie at -550
    // and 550. The collider is not split, so the ball bounces at the gap too.
    for (float y : gap == 0 ? std::vector<float>{0} : std::vector<float>{-(gap + h / 2), gap + h / 2}) {
      eng::Image* img = eng::PictureNode(name, parent).Size({width, gap == 0 ? 2 * top : h}).AtLocal({x, y}).image();
      img->SetRoundRect(width / 2);
      img->SetColor(c);
    }
  };
  strip(glow, "Light", kRailGlowWidth, 16, P::Gold.WithAlpha(0.85f));
  strip(rail, "Rail", kRailWidth, 0, P::Paper.WithAlpha(0.85f));

  auto* fade = glow->AddComponent<FrameWork::AlphaTweener>();
  fade->m_CanvasGroup = group;
  auto* ani = Tween(glow, TweenAni::RunType::Once, kTuning.railFlashIn, kTuning.railFlashOut, eng::Ease::Linear);
  auto* line = rail->AddComponent<Line>();
  line->lightLine = ani;
  line->target = group;
}

Def* BuildGoal(eng::Node* field, bool red) {
  eng::Node* goal = eng::Node::Create(red ? "GoalRed" : "GoalBlue", field);
  const float s = red ? -1.f : 1.f;
  // Half the depth is added so that the near face of the box lies on the goal line. The goal has
  // no ReflectDir, so Ball ignores it and flies on while Def reports the touch.
  goal->SetLocalPosition({0, s * (kTuning.goalLineY + kTuning.goalDepth / 2)});
  goal->AddComponent<eng::BoxCollider>(Vec2{2 * kHalfScreenWidth + 2 * kTuning.railThickness, kTuning.goalDepth})
      ->SetTrigger(true);
  return goal->AddComponent<Def>();
}

TweenAni* BuildGoalGlow(eng::Node* root, bool red) {
  const float s = red ? -1.f : 1.f;
  eng::Image* img = eng::PictureNode(red ? "GoalGlowRed" : "GoalGlowBlue", root, kGoalGlowPicture)
      .Size({2 * kTuning.railInnerX, kGoalGlowHeight})
      .AtLocal({0, s * (kTuning.goalLineY + kGoalGlowHeight / 2)}).image();
  // The picture is brightest at its top edge. For red, below the field, that edge already lies on
  // the goal line; blue's glow sits above its line and must be turned over to match.
  if (!red) img->node()->SetLocalRotation(180);
  // The side's colour is set with alpha 0, so nothing shows until the flash plays.
  img->SetColor((red ? P::RedLight : P::BlueLight).WithAlpha(0));
  auto* fade = img->node()->AddComponent<FrameWork::AlphaTweener>();
  fade->m_Graphic = img;
  return Tween(img->node(), TweenAni::RunType::Once, kTuning.goalFlashIn, kTuning.goalFlashOut, eng::Ease::OutQuad);
}

void AddUfoStates(eng::Animator* anim, const std::string& side) {
  anim->AddState({"ufo_fly_" + side, 1.2f, true, [](eng::Node* n, float t) {
                    // One loop bobs 6 units up and down. The tilt runs at half the phase, so it
                    // rises from 0 to 2.5 at 0.6 seconds and is back at 0 at 1.2, where the loop
                    // can restart without a jump.
                    const float phase = 2 * eng::kPi * t / 1.2f;
                    n->SetLocalPosition({0, 6 * std::sin(phase)});
                    n->SetLocalRotation(2.5f * std::sin(phase * 0.5f));
                  },
                  {}});
  anim->AddState({"ufo_dock_" + side, 2.f, true, [](eng::Node* n, float t) {
                    // Docked, the saucer hangs level and lower, drifting between -6 and -2.
                    n->SetLocalPosition({0, 2 * std::sin(2 * eng::kPi * t / 2.f) - 4});
                    n->SetLocalRotation(0);
                  },
                  {}});
}

// Three nested nodes share the motion: the outer one carries the hit box and travels along the
// track, View holds the half turn and the squash, and Body plays the hover. Each writes its own
// transform, so the hover and squash never move the hit box.
UFO* BuildUfo(eng::Node* field, GameController* controller, Toucher* toucher, bool red) {
  const float s = red ? -1.f : 1.f;
  const std::string side = red ? "red" : "blue";
  eng::Node* ufo = eng::Node::Create(red ? "UFORed" : "UFOBlue", field);
  ufo->SetLocalPosition({0, s * kTuning.ufoTrackY});
  ufo->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  auto* box = ufo->AddComponent<eng::BoxCollider>(Vec2{kTuning.ufoHitWidth, kTuning.ufoHitHeight});
  // Towards the middle of the field: up 12 for red, down 12 for blue.
  box->SetOffset({0, -s * kUfoHitLift});
  box->SetTrigger(true);
  // The normal faces the field, (0, 1) for red and (0, -1) for blue. A ball heading for the goal
  // is sent back, while one already flying away keeps its direction.
  ufo->AddComponent<ReflectDir>(Vec2{0, -s});

  // The dome faces the field: blue's saucer flies upside down at the top of the screen.
  eng::Node* view = eng::Node::Create("View", ufo);
  if (!red) view->SetLocalRotation(180);
  auto* squash = view->AddComponent<FrameWork::ScaleTweener>();
  // A hit widens the saucer by 14 percent and flattens it to 80 percent, then lets it recover.
  squash->Set({1, 1}, {1.14f, 0.8f});
  auto* squashAni = Tween(view, TweenAni::RunType::Once, kTuning.ufoSquashIn, kTuning.ufoSquashOut, eng::Ease::OutQuad);
  eng::Image* body = eng::PictureNode("Body", view, red ? kUfoRedPicture : kUfoBluePicture)
      .Size({kUfoPictureWidth, kUfoPictureHeight}).image();
  auto* anim = body->node()->AddComponent<eng::Animator>();
  AddUfoStates(anim, side);

  // Hangs on the outer node rather than on View, so blue's half turn and the squash leave it
  // alone. The polygon points right, with its tip at x = 18.
  eng::Image* arrow = eng::PictureNode("Arrow", ufo).Size({44, 56}).AtLocal({kTuning.ufoHitWidth / 2 + 48, 0}).image();
  arrow->SetPolygon({{-14, 26}, {18, 0}, {-14, -26}, {-4, 0}});
  arrow->SetColor(red ? P::RedLight : P::BlueLight);
  arrow->SetShadow({0, -4}, 6, P::Shadow);

  auto* mg = ufo->AddComponent<UFO>();
  mg->rectTrans = ufo;
  // The saucers start in opposite directions, red to the right and blue to the left.
  mg->RunDir = {red ? 1.f : -1.f, 0};
  mg->volecity = kTuning.ufoVolecity;
  mg->isRed = red;
  mg->toucher = toucher;
  mg->controller = controller;
  mg->bodyAnimator = anim;
  mg->squashAni = squashAni;
  mg->arrow = arrow->node();
  mg->view = view;
  return mg;
}

// The streak behind the ball, where it is drawn; it starts afresh at every serve, which puts
// the ball back in the middle (a streak across the field would be a lie).
void AddBallTrail(eng::Node* n, Ball* ball) {
  auto* trail = n->AddComponent<dp::Trail>();
  eng::Ref<Ball> followed = ball;
  // An empty result means there is no point to add, as when the ball is gone or stopped.
  // ShownPosition is in the field's space, so the ball's parent converts it to world space.
  trail->source = [followed]() -> std::optional<Vec2> {
    if (!followed || !followed->run) return std::nullopt;
    return followed->node()->parent()->TransformPoint(followed->ShownPosition());
  };
  trail->maxPoints = kTuning.trailPoints;
  // A jump longer than this breaks the streak; with a radius of 30 it would be 240 units. It must
  // stay above the distance the ball covers in one frame, or the streak would break in normal
  // flight.
  trail->breakDistance = 8 * kTuning.ballRadius;
  const float r = kTuning.ballRadius;
  trail->bands = {dp::Trail::Band::Fading(r * 1.7f, r * 0.2f, P::Gold.WithAlpha(0.45f)),
                  dp::Trail::Band::Fading(r * 0.9f, r * 0.1f, eng::Color(1, 1, 1, 0.55f))};
}

Ball* BuildBall(eng::Node* field) {
  eng::Node* trail = eng::Node::Create("Trail", field);
  eng::Node* node = eng::Node::Create("ball", field);
  // Kinematic with a trigger collider: the physics reports contacts, but Ball alone decides where
  // the node goes.
  node->AddComponent<eng::Rigidbody>(eng::BodyType::Kinematic);
  node->AddComponent<eng::CircleCollider>(kTuning.ballRadius)->SetTrigger(true);
  // DrawBall takes the same scale off again, so the visible disc matches the collider: a radius of
  // 50 asks for a 140 unit picture with a disc of radius 50.
  const float d = 2 * kTuning.ballRadius * kBallPictureScale;
  eng::Image* view = eng::PictureNode("View", node, kBallPicture).Size({d, d}).image();
  // Only the drawn child grows from a fifth of its size; the collider on the parent is full size
  // from the first step of the serve.
  auto* grow = view->node()->AddComponent<FrameWork::ScaleTweener>();
  grow->Set({0.2f, 0.2f}, {1, 1});
  auto* ball = node->AddComponent<Ball>();
  ball->volecity = kTuning.ballVolecity;
  ball->view = view->node();
  ball->serveAni = Tween(view->node(), TweenAni::RunType::SingleOnce, kTuning.serveGrow, 0, eng::Ease::OutBack);
  AddBallTrail(trail, ball);
  return ball;
}

// The "+1" that rises from the middle towards the side that scored and fades on the way.
TweenAni* BuildPlusOne(eng::Node* root, bool red, bool facesAcross) {
  const float s = red ? -1.f : 1.f;
  eng::Text* text = dp::GameChrome::Label(root, red ? "RedPlusOne" : "BluePlusOne", "+1", {0, s * 90}, {260, 160}, 130,
                                          P::Paper);
  text->SetBold(true);
  text->SetOutline(12, red ? P::RedDeep : P::BlueDeep);
  text->SetAlpha(0);
  // Keeps the label from taking taps meant for the touch areas.
  text->SetRaycastTarget(false);
  eng::Node* n = text->node();
  // Blue's label is turned round only when a second player sits at the far side of the screen.
  if (!red && facesAcross) n->SetLocalRotation(180);
  n->AddComponent<FrameWork::RectMoveTweener>()->Set({0, s * 90}, {0, s * (90 + kTuning.plusOneRise)});
  auto* fade = n->AddComponent<FrameWork::AlphaTweener>();
  fade->m_Graphic = text;
  fade->StartAlpha = 1;
  fade->EndAlpha = 0;
  fade->FrontApplyProcess = 0.55f;
  n->AddComponent<FrameWork::ScaleTweener>()->Set({0.6f, 0.6f}, {1.15f, 1.15f});
  return Tween(n, TweenAni::RunType::SingleOnce, kTuning.plusOneSeconds, 0, eng::Ease::OutQuad);
}

Toucher* BuildToucher(eng::Node* root, bool red) {
  eng::Node* n = eng::Node::Create(red ? "RedToucher" : "BlueToucher", root);
  // Red's area ends just below the middle line, which belongs to blue.
  const float half = eng::Engine::CanvasSize().y / 2;
  // With a canvas 2400 high, half is 1200: red covers -1200 to -0.01 and blue 0 to 1200. The two
  // never overlap, so a tap on the middle line belongs to one side only. Size and centre must
  // change together to keep this true.
  n->SetSize({eng::Engine::CanvasSize().x, red ? half - 0.01f : half});
  n->SetLocalPosition({0, red ? -(half + 0.01f) / 2 : half / 2});
  auto* t = n->AddComponent<Toucher>();
  t->isRed = red;
  return t;
}

// The clips are looked up by the names that Sounds::RegisterClips set up, which is why
// RegisterBouncyBall registers them along with the template.
Sounds* BuildSounds(eng::Node* root) {
  auto& res = eng::Engine::Get().resources();
  auto* sounds = root->AddComponent<Sounds>();
  sounds->source = root->AddComponent<eng::AudioSource>();
  sounds->startClip = res.LoadClip(kClipStart);
  sounds->scoreClip = res.LoadClip(kClipScore);
  sounds->elastoClip1 = res.LoadClip(kClipElasto1);
  sounds->elastoClip2 = res.LoadClip(kClipElasto2);
  return sounds;
}

eng::Node* Build(eng::Node* parent) {
  // Decides how the score badges and blue's +1 are laid out, according to whether a person plays
  // blue.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  eng::Node* root = eng::Node::Create("BouncyBallGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  eng::PictureNode("Arena", root, kArenaPicture).Size(eng::Engine::CanvasSize());
  TweenAni* redFlash = BuildGoalGlow(root, true);
  TweenAni* blueFlash = BuildGoalGlow(root, false);
  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.scoreBadgeDistance, twoPlayers);
  BuildSounds(root);
  // Created before the saucers because each one is given a pointer to it. Its own links to the
  // ball, blue's saucer and the AI are filled in below, once those exist.
  auto* controller = root->AddComponent<GameController>();
  Toucher* redToucher = BuildToucher(root, true);
  Toucher* blueToucher = BuildToucher(root, false);

  eng::Node* field = eng::Node::Create("Field", root);
  BuildRail(field, true);
  BuildRail(field, false);
  Def* redGoal = BuildGoal(field, true);
  Def* blueGoal = BuildGoal(field, false);
  BuildUfo(field, controller, redToucher, true);
  // Only blue's saucer is kept, since that is the one the controller needs to know beside the AI.
  UFO* blue = BuildUfo(field, controller, blueToucher, false);
  Ball* ball = BuildBall(field);

  auto* ai = root->AddComponent<UFOAI>();
  controller->ball = ball;
  controller->blueUFO = blue;
  controller->ufoAI = ai;
  // The goal handlers hold a Ref and test it before each call instead of relying on a bare
  // pointer.
  eng::Ref<GameController> ctl = controller;
  redGoal->onEventTouch.Add([ctl] { if (ctl) ctl->RedMiss(); });
  blueGoal->onEventTouch.Add([ctl] { if (ctl) ctl->BlueMiss(); });

  TweenAni* redPlus = BuildPlusOne(root, true, twoPlayers);
  TweenAni* bluePlus = BuildPlusOne(root, false, twoPlayers);

  auto* mg = root->AddComponent<BouncyBallGameMg>();
  mg->BaseRt = root;
  // These pairs must agree with BouncyBallGameMg: GardeText is red's score and GardeEnemyText
  // blue's, and each flash belongs to the goal that let the ball in while each +1 belongs to the
  // scorer. Swapping a pair would celebrate the wrong side.
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->gameController = controller;
  mg->winScore = kTuning.winScore;
  mg->redGoalFlash = redFlash;
  mg->blueGoalFlash = blueFlash;
  mg->redPlusOne = redPlus;
  mg->bluePlusOne = bluePlus;
  return root;
}
}  // namespace

// Only names and functions are stored here. Build runs when the template is instantiated, so it
// reads the player mode of the game being started.
void RegisterBouncyBall(eng::Resources& r) {
  RegisterPictures(r);
  Sounds::RegisterClips(r);
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace BouncyBallGame
