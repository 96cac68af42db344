/*
 * Builds the whole board as a tree of nodes and wires its components together. Build makes the
 * root, the music and the game component, then two sides, each filled with roads; a road gets its
 * lane, zone, flash, clipped tile box, button and pop-up texts. Tiles are not built here in
 * advance: each road receives BuildSlider as the factory for its pool. Positions come largely from
 * kTuning, which the judging code reads as well, so the drawn zone and the judged one share their
 * numbers.
 */
#include "games/music/MusicTemplate.h"

#include <cmath>
#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureNode.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "games/music/MusicGameMg.h"
#include "games/music/MusicPictures.h"
#include "games/music/MusicRoadBoxMg.h"
#include "games/music/MusicSliderMg.h"
#include "games/music/MusicSounds.h"
#include "games/music/MusicTuning.h"
#include "games/music/MusicTxtEffectMg.h"
#include "util/ClockBadge.h"
#include "util/GameChrome.h"
#include "util/Palette.h"
#include "util/PlayerKeys.h"

namespace MusicGame {
namespace {
using eng::Vec2;
const auto& T = kTuning;

// A picture that takes no pointers, so nothing but the buttons stands between a finger and them.
eng::Image* Decor(const std::string& name, eng::Node* parent, const char* picture, Vec2 size, Vec2 at) {
  return eng::PictureNode(name, parent, picture).Size(size).At(at).image();
}

// A pulse of the zone: k runs 0 -> 1 -> 0 over the state, so it rests where it began.
eng::AnimState Pulse(EMusicAniName name, float duration, float grow, eng::Color flash, float shake = 0) {
  // A shake swings three times and dies away: with 14, the first peak at a twelfth of the duration
  // is about 12.8 units. It sets x outright, so the node must rest at x = 0, as the zone does.
  // Capping t at 1 makes a late frame land on the resting pose.
  return {AniName(name), duration, false,
          [=](eng::Node* n, float s) {
            const float t = std::min(s / duration, 1.f);
            const float k = std::sin(eng::kPi * t);
            n->SetLocalScale({1 + grow * k, 1 + grow * k});
            n->SetAnchoredPosition({shake * std::sin(6 * eng::kPi * t) * (1 - t), n->anchoredPosition().y});
            if (auto* img = n->GetComponent<eng::Image>()) img->SetColor(eng::Color::Lerp(eng::Color::White(), flash, k));
          },
          {}};
}

// The bar of a held hold tile shimmers in its side's colour.
eng::AnimState Shimmer(EMusicAniName name) {
  return {AniName(name), 0.4f, true,
          [](eng::Node* n, float s) {
            // The tint swings once every 0.4 seconds: at 0.1 it is 60% of the way to gold, at 0.3
            // it is plain white.
            const float k = 0.5f + 0.5f * std::sin(2 * eng::kPi * s / 0.4f);
            if (auto* img = n->GetComponent<eng::Image>())
              img->SetColor(eng::Color::Lerp(eng::Color::White(), dp::Palette::Gold, 0.6f * k));
          },
          {}};
}

// The factory a road's pool uses to make tiles. Anchor and pivot are at the bottom centre, so a
// tile's y is the height of its bottom end above the bottom of the box, which is what the
// judgement compares.
MusicSliderMg* BuildSlider(eng::Node* box) {
  eng::Node* tile = eng::Node::Create("Slider", box);
  tile->SetAnchors({0.5f, 0}, {0.5f, 0});
  tile->SetPivot({0.5f, 0});
  tile->SetSize({T.TileWidth, T.TileHeight});
  eng::Node* xian = eng::Node::Create("Xian", tile);
  xian->SetAnchors({0.5f, 0}, {0.5f, 0});
  xian->SetPivot({0.5f, 0});
  xian->SetSize({T.XianWidth, float(T.DefaultHeight)});
  xian->SetAnchoredPosition({0, 0});
  auto* xianImg = xian->AddComponent<eng::Image>();
  xianImg->SetRaycastTarget(false);
  auto* xianAnimator = xian->AddComponent<eng::Animator>();
  // Both states are added because the same factory serves both sides, and the side is known only
  // at Init.
  xianAnimator->AddState(Shimmer(EMusicAniName::TUO_WEI_HONGSE));
  xianAnimator->AddState(Shimmer(EMusicAniName::TUO_WEI_LANSE));
  // The red picture is just a start value; Init sets the one for the side.
  eng::Image* di = Decor("Di", tile, Pictures::kDiRed, {T.TileWidth, T.TileHeight}, {0, 0});

  auto* mg = tile->AddComponent<MusicSliderMg>();
  mg->sliderRt = tile;
  mg->xianRt = xian;
  mg->diImg = di;
  mg->xianImg = xianImg;
  mg->xianAnimator = xianAnimator;
  mg->diSprRed = Pictures::kDiRed;
  mg->diSprBlue = Pictures::kDiBlue;
  mg->xianSprRed = Pictures::kXianRed;
  mg->xianSprBlue = Pictures::kXianBlue;
  // Stays hidden until Init shows it, so a fresh tile is never seen before it has its place.
  tile->SetActive(false);
  return mg;
}

MusicTxtEffectMg* BuildPop(eng::Node* road, const char* name, const char* text, eng::Color colour, bool star) {
  eng::Node* pop = eng::Node::Create(name, road);
  pop->SetSize({T.RoadWidth, 160});
  pop->SetAnchoredPosition({0, T.RoadBottom + T.PopY});
  auto* group = pop->AddComponent<eng::CanvasGroup>();
  // Starts invisible, so the text does not show before the first judgement.
  group->SetAlpha(0);
  eng::Node* txt = eng::Node::Create("Txt", pop);
  txt->SetSize({T.RoadWidth, 160});
  if (star) Decor("Star", txt, Pictures::kStar, {190, 190}, {0, 0});
  eng::Text* label = dp::GameChrome::Label(txt, "Text", text, {0, 0}, {T.RoadWidth, 150}, 96, colour);
  label->SetBold(true);
  label->SetOutline(8, dp::Palette::Night);
  auto* mg = pop->AddComponent<MusicTxtEffectMg>();
  mg->canvasGroup = group;
  mg->txtRt = txt;
  return mg;
}

// The keys of one side's roads in the order they stand on the screen: left, down, up, right.
const char* RoadKey(bool red, int index, int roads) {
  const dp::SideKeys& k = dp::PlayerKeys::For(red);
  const char* order[] = {k.left, k.down, k.up, k.right};
  // Blue's board is turned to face its player, so its first road is on the screen's right.
  const int onScreen = red ? index : roads - 1 - index;
  // With three roads, red's 0, 1, 2 get left, down, up, and blue's get up, down, left. A road past
  // the fourth has no key and is played by its button alone.
  return onScreen < 4 ? order[onScreen] : nullptr;
}

MusicRoadBoxMg* BuildRoad(eng::Node* side, bool red, int index) {
  auto& res = eng::Engine::Get().resources();
  // Centres the row of roads on the side: with three roads the factors are -1, 0 and 1 times the
  // width plus gap.
  const float x = (float(index) - float(T.Roads - 1) / 2) * (T.RoadWidth + T.RoadGap);
  eng::Node* road = eng::Node::Create("Road_" + std::to_string(index), side);
  road->SetSize({T.RoadWidth, 1218});
  road->SetAnchoredPosition({x, 0});

  // The lane reaches RoadBelow under the judgement line, so tiles can be seen falling past it.
  // Nodes are placed by their centre, hence the added half height.
  const float laneBottom = T.RoadBottom - T.RoadBelow;
  const float laneHeight = T.RoadTop + T.RoadBelow;
  Decor("Lane", road, Pictures::kLane, {T.RoadWidth, laneHeight}, {0, laneBottom + laneHeight / 2});
  // Covers exactly 0 to GoodTop above the judgement line, the range in which a press can score.
  // The flash below starts at the same line and is twice as high.
  eng::Image* zone = Decor("Zone", road, red ? Pictures::kZoneRed : Pictures::kZoneBlue,
                           {T.RoadWidth, T.GoodTop}, {0, T.RoadBottom + T.GoodTop / 2});
  eng::Image* ligth = Decor("Ligth", road, red ? Pictures::kLigthRed : Pictures::kLigthBlue,
                            {T.RoadWidth, 2 * T.GoodTop}, {0, T.RoadBottom + T.GoodTop});
  ligth->node()->SetActive(false);

  // Has the same rectangle as the lane and clips the parts of tiles that stick out above or below
  // it.
  eng::Node* mask = eng::Node::Create("Mask", road);
  mask->SetSize({T.RoadWidth, laneHeight});
  mask->SetAnchoredPosition({0, laneBottom + laneHeight / 2});
  mask->AddComponent<eng::RectMask>();
  eng::Node* box = eng::Node::Create("SliderBox", mask);
  box->SetAnchors({0.5f, 0}, {0.5f, 0});
  box->SetPivot({0.5f, 0});
  box->SetSize({T.RoadWidth, T.RoadTop});
  // Lifts the box by RoadBelow from the bottom of the mask, which puts its lower edge on
  // RoadBottom. That makes y = 0 of a tile the judgement line.
  box->SetAnchoredPosition({0, T.RoadBelow});

  // The animator sits on the zone, so the pulses scale, shake and tint the zone and leave the
  // tiles alone.
  auto* animator = zone->node()->AddComponent<eng::Animator>();
  const eng::Color gold = dp::Palette::Gold;
  animator->AddState(Pulse(EMusicAniName::CLICK, 0.15f, 0.03f, eng::Color(0.9f, 0.9f, 1, 1)));
  animator->AddState(Pulse(EMusicAniName::GOOD, 0.3f, 0.06f, eng::Color::Lerp(eng::Color::White(), gold, 0.5f)));
  animator->AddState(Pulse(EMusicAniName::GREAT, 0.4f, 0.1f, gold));
  animator->AddState(Pulse(EMusicAniName::MISS, 0.35f, 0, eng::Color(0.45f, 0.45f, 0.5f, 1), 14));

  eng::Image* btnImg = eng::PictureNode("BtnPlay", road, red ? Pictures::kButtonRed : Pictures::kButtonBlue)
                           .Size({T.ButtonWidth, T.ButtonHeight}).At({0, T.ButtonY}).TakesPointer().image();
  auto* button = btnImg->node()->AddComponent<eng::Button>();

  auto* mg = road->AddComponent<MusicRoadBoxMg>();
  mg->btnPlay = button;
  mg->ligthImg = ligth->node();
  mg->mGoodEf = BuildPop(road, "GoodEf", "+1", eng::Color::White(), false);
  mg->mGreatEf = BuildPop(road, "GreatEf", "+2", dp::Palette::Gold, true);
  mg->animator = animator;
  mg->sliderBox = box;
  mg->sliderTemplate = BuildSlider;
  mg->isRed = red;
  mg->audioSource = road->AddComponent<eng::AudioSource>();
  // The order miss, good, great must match EMusiceClickType, which PlaySound uses as the index.
  mg->audioClipList = {res.LoadClip(Sounds::kMiss), res.LoadClip(Sounds::kGood), res.LoadClip(Sounds::kGreat)};
  mg->key = RoadKey(red, index, T.Roads);
  return mg;
}

// The game's beat in the middle of the board: it pulses twice a second with the music.
eng::Animator* BuildBeat(eng::Node* root) {
  eng::Image* beat = Decor("Beat", root, Pictures::kBeat, {120, 120}, {0, 0});
  auto* animator = beat->node()->AddComponent<eng::Animator>();
  animator->AddState({AniName(EMusicAniName::SOUND), 0.5f, true,
                      [](eng::Node* n, float s) {
                        // The scale jumps to 1.25 and falls back to about 1.005 by the end of the
                        // half second, so each restart of the loop reads as a beat.
                        const float k = std::exp(-8 * s);
                        n->SetLocalScale({1 + 0.25f * k, 1 + 0.25f * k});
                      },
                      {}});
  return animator;
}

eng::Node* BuildSide(eng::Node* root, bool red, MusicGameMg* game) {
  eng::Node* side = eng::Node::Create(red ? "RedSide" : "BlueSide", root);
  side->SetSize({1125, 1218});
  // Half of the height 1218, so the two sides meet at the centre of the root.
  side->SetAnchoredPosition({0, red ? -609.f : 609.f});
  // Each side's roads fall towards its own edge of the device.
  if (!red) side->SetLocalRotation(180);
  auto& list = red ? game->mMusiceRoadMgListRed : game->mMusiceRoadMgListBlue;
  // Both lists are in index order, so one index means the same road as seen by each player.
  for (int i = 0; i < T.Roads; ++i) list.emplace_back(BuildRoad(side, red, i));
  return side;
}

eng::Node* Build(eng::Node* parent) {
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create(kGameName, parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);

  auto* music = root->AddComponent<eng::AudioSource>();
  music->clip = res.LoadClip(Sounds::kMusic);
  music->loop = true;
  music->volume = 0.55f;
  music->channel = eng::AudioChannel::Music;

  // The game component must exist before the sides, because BuildSide puts the roads into its
  // lists.
  auto* mg = root->AddComponent<MusicGameMg>();
  mg->audioSource = music;
  BuildSide(root, true, mg);
  BuildSide(root, false, mg);
  auto scores = dp::GameChrome::ScoreBadgesAt(root, {T.ScoreX, T.ScoreY}, twoPlayers);
  // Blue's clock mirrors red's through the centre of the board. The text 45 matches the default of
  // gameAllTime, so the two should change together.
  mg->timeTxt = {dp::ClockBadge(root, "RedTime", "timeTxt", "45", {-T.ScoreX, T.ScoreY}, false),
                 dp::ClockBadge(root, "BlueTime", "timeTxt", "45", {T.ScoreX, -T.ScoreY}, twoPlayers)};
  mg->animator = BuildBeat(root);
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  return root;
}

}  // namespace

// Only hands over the function; the board is built when Build is called with a parent node.
void RegisterTemplate(eng::Resources& r) { r.RegisterTemplate(kTemplate, Build); }

}  // namespace MusicGame
