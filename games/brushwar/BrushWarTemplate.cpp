/*
 * Builds the game's node tree in code and registers that builder as a template. Build lays the
 * paper, the paint layer and the CanvasPaintMg first, because both brushes are handed that
 * painter; each brush then gets its side's stick, and the BrushWarGameMg on the root receives the
 * canvas, badges, clocks and clips. Power-ups are not part of the tree: the manager is given
 * BuildProp as a function instead.
 */
#include "games/brushwar/BrushWarTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "games/brushwar/BrushMg.h"
#include "games/brushwar/BrushWarGameMg.h"
#include "games/brushwar/BrushWarPictures.h"
#include "games/brushwar/BrushWarSounds.h"
#include "games/brushwar/BrushWarTuning.h"
#include "games/brushwar/CanvasPaintMg.h"
#include "games/brushwar/PaintPropMg.h"
#include "util/ClockBadge.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/Sides.h"

namespace BrushWarGame {
namespace {
using eng::Vec2;
const auto& T = kTuning;

// A power-up bobs while it waits; taken, it swells and fades.
void AddPropStates(eng::Animator* animator) {
  for (EPaintPropType type : {EPaintPropType::Scale, EPaintPropType::Speed, EPaintPropType::Paint})
    animator->AddState({PropStateName(type), 1.2f, true,
                        [](eng::Node* n, float s) {
                          // The sine's period equals the state's 1.2 s, so it ends where it began
                          // and a repeat shows no jump. At s = 0.3, k is 1: scale 1.08, turned 6
                          // degrees.
                          const float k = std::sin(2 * eng::kPi * s / 1.2f);
                          n->SetLocalScale({1 + 0.08f * k, 1 + 0.08f * k});
                          n->SetLocalRotation(6 * k);
                        },
                        {}});
  animator->AddState({kTakenState, T.TakenTime, false,
                      [](eng::Node* n, float s) {
                        // The clamp keeps a frame that runs past TakenTime from driving the alpha
                        // below zero. At s = 0.15, t is 0.5: scale 1.4, half transparent.
                        const float t = std::min(s / T.TakenTime, 1.f);
                        n->SetLocalScale({1 + 0.8f * t, 1 + 0.8f * t});
                        if (auto* img = n->GetComponent<eng::Image>()) img->SetColor(eng::Color(1, 1, 1, 1 - t));
                      },
                      {}});
}

// The node starts with the Scale picture and no type of its own; PaintPropMg::Init sets picture,
// place and animation. Init indexes sprList by EPaintPropType, so the list must keep the enum's
// order.
PaintPropMg* BuildProp(eng::Node* canvas) {
  eng::Image* img = eng::PictureNode("PropGo", canvas, Pictures::kPropScale).Size(T.PropSize).image();
  eng::Node* n = img->node();
  // Anchored to the lower-left corner, so the anchored position is directly a canvas point, as
  // CanvasPaintMg expects.
  n->SetAnchors({0, 0}, {0, 0});
  auto* animator = n->AddComponent<eng::Animator>();
  AddPropStates(animator);
  auto* prop = n->AddComponent<PaintPropMg>();
  prop->Rt = n;
  prop->img = img;
  prop->animator = animator;
  prop->sprList = {Pictures::kPropScale, Pictures::kPropSpeed, Pictures::kPropPaint};
  return prop;
}

BrushMg* BuildBrush(eng::Node* canvas, CanvasPaintMg* paint, bool red) {
  eng::Node* n = eng::Node::Create(red ? "RedBrush" : "BlueBrush", canvas);
  n->SetAnchors({0, 0}, {0, 0});
  n->SetSize({T.BrushWidth, T.BrushHeight});
  n->SetPivot({0.5f, 0.72f});  // the middle of the brush's head, where it paints
  // Red starts at (520, 520) and blue at (520, 1560). Heading 0 points up and 180 down, so they
  // face each other.
  n->SetAnchoredPosition({T.CanvasWidth / 2, T.CanvasHeight * (red ? 0.25f : 0.75f)});
  n->SetLocalRotation(red ? 0.f : 180.f);
  // A child of the brush, set below the pivot on its local y axis, so it stays behind the head
  // whichever way the brush turns.
  eng::Image* speed = eng::PictureNode("SpeedPart", n, Pictures::kSpeed)
                          .Size({T.BrushWidth, T.BrushHeight * 0.6f}).AtLocal({0, -T.BrushHeight * 0.75f}).image();
  speed->node()->SetActive(false);
  eng::PictureNode("Body", n, red ? Pictures::kBrushRed : Pictures::kBrushBlue).Size(n->size());
  auto* brush = n->AddComponent<BrushMg>();
  brush->CanvasPaint = paint;
  brush->SpeedPart = speed->node();
  brush->IsRed = red;
  brush->BrushRt = n;
  brush->MoveSpeedMax = brush->MoveSpeed = T.MoveSpeedMax;
  brush->RotationSpeed = T.RotationSpeed;
  brush->scaleTimeMax = T.scaleTimeMax;
  brush->speedTimeMax = T.speedTimeMax;
  return brush;
}

// Each side's finger goes down anywhere on its own half and steers from there.
eng::Joystick* BuildStick(eng::Node* root, bool red) {
  // Each zone is 1218 high and shifted by half of that, 609, so the two meet at the middle without
  // overlapping.
  eng::Joystick* stick = eng::UiBuild::MakeJoystick(red ? "RedJoystick" : "BlueJoystick", root,
                                                    {0, red ? -609.f : 609.f}, {1125, 1218},
                                                    eng::JoystickKind::Floating);
  stick->SetRadius(T.StickRadius);
  stick->SetColors(dp::Sides::Deep(red).WithAlpha(0.3f), dp::Sides::Light(red).WithAlpha(0.9f));
  return stick;
}

eng::Node* Build(eng::Node* parent) {
  // Read while the tree is built, so the opponent type must be set before the template is
  // instantiated.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);

  // The canvas size must be in place before CanvasPaintMg::Awake, which derives its bounds and the
  // paint surface from it.
  eng::Node* canvas = eng::PictureNode("GameRt", root, Pictures::kPaper).Size({T.CanvasWidth, T.CanvasHeight}).node();
  eng::Image* paintImg = eng::PictureNode("PaintCanvas", canvas).Size(canvas->size()).image();
  auto* paint = canvas->AddComponent<CanvasPaintMg>();
  paint->_paintCanvas = paintImg;
  paint->redColor = dp::Palette::Red;
  paint->blueColor = dp::Palette::Blue;
  paint->audioSource = canvas->AddComponent<eng::AudioSource>();
  paint->audioSource->clip = res.LoadClip(Sounds::kBrush);
  paint->audioSource->volume = 0.5f;

  BrushMg* red = BuildBrush(canvas, paint, true);
  BrushMg* blue = BuildBrush(canvas, paint, false);
  red->Joystick = BuildStick(root, true);
  blue->Joystick = BuildStick(root, false);

  auto scores = dp::GameChrome::ScoreBadgesAt(root, {T.BadgeX, T.BadgeY}, twoPlayers);
  auto* mg = root->AddComponent<BrushWarGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->GameRt = canvas;
  // The starting text repeats Tuning::GameTime by hand, so the two must be changed together.
  mg->TimeTxt = {dp::ClockBadge(root, "RedTime", "TimeTxt", "50", {T.ClockX, T.BadgeY}, false),
                 dp::ClockBadge(root, "BlueTime", "TimeTxt", "50", {-T.ClockX, -T.BadgeY}, twoPlayers)};
  mg->propTemplate = BuildProp;
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  // Same order as EPaintPropType: Scale, Speed, Paint.
  mg->audioClips = {res.LoadClip(Sounds::kScale), res.LoadClip(Sounds::kSpeed), res.LoadClip(Sounds::kPaint)};
  return root;
}

}  // namespace

void RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

}  // namespace BrushWarGame
