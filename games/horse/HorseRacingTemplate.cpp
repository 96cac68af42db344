/*
 * Builds the horse racing scene in code and registers it under its template names. Build lays out
 * the backdrop, badges, track box and clock, then fills in the game component before calling
 * BuildHorse, which copies the gallop source from it. HorseRacingRoleMg moves the role node along
 * the track, while the animator states here move its Body child, so the two do not overwrite each
 * other.
 */
#include "games/horse/HorseRacingTemplate.h"

#include <cmath>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/Text.h"
#include "games/horse/HorsePictures.h"
#include "games/horse/HorseRacingGameMg.h"
#include "games/horse/HorseRacingRoleMg.h"
#include "games/horse/HorseSoureEffect.h"
#include "games/horse/HorseSounds.h"
#include "games/horse/HorseTuning.h"
#include "games/horse/SoureTextMg.h"
#include "games/horse/TragetShowMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace HorseRacing {
namespace {
constexpr const char* kTemplate = "GamePrefabs/HorseRacingGame";
constexpr const char* kPopupTemplate = "Prefabs/HorseRacingGame/SoureText";

// The horse's body: a gallop that bobs and sways, and a rear that shakes it when it stops.
void AddHorseStates(eng::Animator* anim, const std::string& colour, eng::Vec2 lane) {
  const float stride = kTuning.gallopPeriod;
  // The name must match the one HorseRacingRoleMg puts together from "horse_run_" and the colour.
  // lane and stride are captured by value because the function outlives this call.
  anim->AddState({"horse_run_" + colour, stride, true, [lane, stride](eng::Node* n, float s) {
                    // A quarter stride, 0.075 s, gives a phase of π/2: the body is 0.97 wide and
                    // 1.05 long, tilted 3 degrees and 5 units ahead of its lane. The sine is 0 at
                    // both ends of the stride, so the loop joins without a jump.
                    const float phase = 2 * eng::kPi * s / stride;
                    n->SetLocalScale({1 - 0.03f * std::sin(phase), 1 + 0.05f * std::sin(phase)});
                    n->SetLocalRotation(3 * std::sin(phase));
                    n->SetLocalPosition(lane + eng::Vec2{0, 5 * std::sin(phase)});
                  },
                  {}});
  const float stop = kTuning.stopSeconds;
  anim->AddState({"horse_stop_" + colour, stop, false, [lane, stop](eng::Node* n, float s) {
                    // u goes from 0 to 1 over the stop and then stays there. The tilt makes two
                    // full swings that fade out: at u = 1/8 it is 12 * 1 * 0.875 = 10.5 degrees,
                    // and at u = 1 scale and tilt are back at rest.
                    const float u = std::min(1.f, s / stop);
                    n->SetLocalScale(1 + 0.1f * std::sin(eng::kPi * u));
                    n->SetLocalRotation(12 * std::sin(4 * eng::kPi * u) * (1 - u));
                    // The gallop may have left the body up to 5 units off, so the lane position is
                    // restored.
                    n->SetLocalPosition(lane);
                  },
                  {}});
}

void AddSparkleState(eng::Animator* anim) {
  const float burst = kTuning.sparkleSeconds;
  anim->AddState({"horse_score", burst, false, [burst](eng::Node* n, float s) {
                    const float u = std::min(1.f, s / burst);
                    // Grows fast, then slows down: 0.3 at the start, 1.2 at half time, 1.5 at the
                    // end.
                    n->SetLocalScale(0.3f + 1.2f * (1 - (1 - u) * (1 - u)));
                    n->SetLocalRotation(120 * u);
                    if (auto* img = n->GetComponent<eng::Image>()) img->SetAlpha(1 - u);
                  },
                  {}});
}

HorseRacingRoleMg* BuildHorse(eng::Node* track, HorseRacingGameMg* game, bool isRed) {
  auto& res = eng::Engine::Get().resources();
  const std::string colour = isRed ? "red" : "blue";
  eng::Node* role = eng::Node::Create(isRed ? "HorseRed" : "HorseBlue", track);
  role->SetSize({kTuning.horseWidth, kTuning.horseLength});

  // Facing along the track, +x points into the infield: red takes the inside lane.
  const eng::Vec2 lane{isRed ? kTuning.laneOffset : -kTuning.laneOffset, 0};
  eng::Image* body = eng::PictureNode("Body", role, isRed ? kHorseRedPicture : kHorseBluePicture)
      .Size({kTuning.horseWidth, kTuning.horseLength}).image();
  body->node()->SetLocalPosition(lane);
  auto* anim = body->node()->AddComponent<eng::Animator>();
  AddHorseStates(anim, colour, lane);

  eng::Image* sparkle = eng::PictureNode("Sparkle", role, kSparklePicture).Size({200, 200}).image();
  sparkle->node()->SetLocalPosition(lane);
  AddSparkleState(sparkle->node()->AddComponent<eng::Animator>());
  // Added after the Animator, which its Awake looks up on this node; without one the sparkle would
  // not be hidden when the burst ends.
  sparkle->node()->AddComponent<HorseSoureEffect>();

  auto* mg = role->AddComponent<HorseRacingRoleMg>();
  mg->roleRt = role;
  mg->animator = anim;
  mg->animatorEffect = sparkle->node();
  mg->audioClipSoure = res.LoadClip(kClipScore);
  mg->audioClipList = {res.LoadClip(kClipNeigh), res.LoadClip(kClipSnort)};
  mg->audioSource = role->AddComponent<eng::AudioSource>();
  mg->gallopSource = game->audioSource;
  mg->game = game;
  mg->isRed = isRed;
  return mg;
}

eng::Text* BuildClock(eng::Node* track) {
  eng::Node* panel = eng::Node::Create("TimePanel", track);
  panel->SetSize({300, 190});
  auto* img = panel->AddComponent<eng::Image>();
  // Half the panel's height of 190, so the ends are full half-circles.
  img->SetRoundRect(95);
  img->SetColor(dp::Palette::Night.WithAlpha(0.82f));
  img->SetOutline(8, dp::Palette::Gold);
  img->SetShadow({0, -10}, 18, dp::Palette::Shadow);
  img->SetRaycastTarget(false);
  auto* text = dp::GameChrome::Label(panel, "timeTxt", "60", {0, 0}, {280, 170}, 130, eng::Color::White());
  text->SetBold(true);
  return text;
}

eng::Node* BuildPopup(eng::Node* parent) {
  eng::Node* root = eng::Node::Create("SoureText", parent);
  root->SetSize({260, 150});
  // Play overwrites this text and colour. The label is a child so that it can be turned half round
  // while the root moves and grows.
  auto* text = dp::GameChrome::Label(root, "Text", "+5", {0, 0}, {260, 150}, 120, eng::Color(1, 0, 0, 1));
  text->SetBold(true);
  text->SetOutline(8, eng::Color::White());
  auto* mg = root->AddComponent<SoureTextMg>();
  mg->TextRt = text->node();
  mg->text = text;
  return root;
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("HorseRacingGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.scoreBadgeDistance, twoPlayers);

  eng::Node* box = eng::Node::Create("RunwayBox", root);
  // Track points are used as local positions in this box, so the picture has to stay centred on
  // the box's origin.
  box->SetSize({RunwayPictureWidth(), RunwayPictureHeight()});
  eng::PictureNode("Runway", box, kRunwayPicture).Size(box->size());
  eng::Node* zone = eng::Node::Create("Traget", box);
  auto* traget = zone->AddComponent<TragetShowMg>();
  eng::Text* clock = BuildClock(box);
  eng::Node* redRt = eng::Node::Create("RedRt", box);
  // Pop-ups are created in this same box, so this local position can be handed to them unchanged.
  redRt->SetLocalPosition({0, -kTuning.popupStart});
  eng::Node* blueRt = eng::Node::Create("BlueRt", box);
  blueRt->SetLocalPosition({0, kTuning.popupStart});

  auto* gallop = root->AddComponent<eng::AudioSource>();
  gallop->clip = res.LoadClip(kClipGallop);
  gallop->volume = 0.6f;

  auto* mg = root->AddComponent<HorseRacingGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->audioSource = gallop;
  mg->runwayBoxRt = box;
  // Only the name is stored; ShowPopup instantiates by it, so it has to be a name that
  // RegisterHorseRacing registers.
  mg->SoureTextPrefab = kPopupTemplate;
  mg->mTragetMg = traget;
  mg->timeTxt = clock;
  mg->redRt = redRt;
  mg->blueRt = blueRt;

  BuildHorse(box, mg, false);
  BuildHorse(box, mg, true);
  return root;
}
}  // namespace

void RegisterHorseRacing(eng::Resources& r) {
  RegisterPictures(r);
  RegisterClips(r);
  r.RegisterTemplate(kPopupTemplate, BuildPopup);
  r.RegisterTemplate(kTemplate, Build);
}

}  // namespace HorseRacing
