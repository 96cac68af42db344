#include "games/flop/FlopTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/flop/FlopCardAniMg.h"
#include "games/flop/FlopCardBoxMg.h"
#include "games/flop/FlopCardFaces.h"
#include "games/flop/FlopGameMg.h"
#include "games/flop/FlopTuning.h"
#include "lang/LanguageMg.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace FlopGame {
namespace {
constexpr const char* kClipFlip = "Sound/FlopGame/flip";
constexpr const char* kClipSuccess = "Sound/FlopGame/success";
constexpr const char* kClipRemove = "Sound/FlopGame/remove";
constexpr const char* kCardTemplate = "Prefabs/FlopGame/Card";
constexpr float kBannerHeight = 200;  // clear of the score badge, even as it overshoots

void RegisterClips(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  r.RegisterClip(kClipFlip, eng::Synthesize("flip", {{W::Noise, 0, 0.09f, 0, 0, 0.3f, 0.004f, 0.07f, 0, 0.55f},
                                                     {W::Sine, 0.05f, 0.06f, 900, 1500, 0.25f, 0.002f, 0.04f}}));
  std::vector<eng::SynthNote> chime;
  const float tones[] = {783.99f, 987.77f, 1174.66f, 1567.98f};
  for (int i = 0; i < 4; ++i) chime.push_back({W::Triangle, 0.06f * float(i), 0.3f, tones[i], 0, 0.32f, 0.004f, 0.22f});
  chime.push_back({W::Sine, 0.24f, 0.5f, 2093, 0, 0.12f, 0.01f, 0.4f, 6});
  r.RegisterClip(kClipSuccess, eng::Synthesize("success", chime));
  r.RegisterClip(kClipRemove, eng::Synthesize("remove", {{W::Noise, 0, 0.35f, 0, 0, 0.3f, 0.05f, 0.25f, 0, 0.8f},
                                                         {W::Sine, 0, 0.3f, 660, 220, 0.3f, 0.01f, 0.2f}}));
}

// "open" shows the face half-way through the flip, "Close" the back; both end well inside the
// pause before a mismatched pair turns back.
void AddFlipStates(eng::Animator& anim) {
  const float length = kTuning.FlipSeconds;
  auto pose = [length](eng::Node* n, float s) {
    const float t = std::min(s / length, 1.f);
    n->SetLocalScale({std::abs(std::cos(eng::kPi * t)), 1 + 0.1f * std::sin(eng::kPi * t)});
  };
  anim.AddState({"open", length, false, pose, {{length / 2, "OnChangeCar"}, {length, "OnAniEnd"}}});
  anim.AddState({"Close", length, false, pose, {{length / 2, "OnCloseChangeCar"}, {length, "OnAniEnd"}}});
}

eng::Node* BuildCard(eng::Node* table) {
  auto& res = eng::Engine::Get().resources();
  eng::Node* card = eng::Node::Create("Card", table);
  card->SetSize(kTuning.CardSize);
  auto* hit = card->AddComponent<eng::Image>();  // the tap area stays whole while the picture flips
  hit->SetColor(eng::Color::Clear());
  auto* box = card->AddComponent<FlopCardBoxMg>();
  box->audioSource = card->AddComponent<eng::AudioSource>();
  box->flipClip = res.LoadClip(kClipFlip);

  eng::Node* picture = eng::Node::Create("Picture", card);
  picture->Stretch();
  auto* img = picture->AddComponent<eng::Image>();
  img->SetRaycastTarget(false);
  auto* anim = picture->AddComponent<eng::Animator>();
  AddFlipStates(*anim);
  auto* ani = picture->AddComponent<FlopCardAniMg>();
  ani->sprRender = img;
  ani->animator = anim;
  ani->defaultSpr = kCardBack;
  box->animator = anim;
  box->aniMg = ani;
  return card;
}

// The deal's cards as they lie in the table's own space, one card's margin included.
struct DealBounds {
  eng::Vec2 min, max;
  eng::Vec2 Centre() const { return (min + max) * 0.5f; }
  eng::Vec2 Size() const { return max - min; }
};

DealBounds Bounds(int cards) {
  const eng::Vec2 reach = kTuning.CardSize * 0.5f + eng::Vec2{kTuning.TableMargin, kTuning.TableMargin};
  DealBounds b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (int i = 0; i < cards; ++i) {
    const eng::Vec2 p = FlopGameMg::CardPlace(i, cards);
    b.min = {std::min(b.min.x, p.x - reach.x), std::min(b.min.y, p.y - reach.y)};
    b.max = {std::max(b.max.x, p.x + reach.x), std::max(b.max.y, p.y + reach.y)};
  }
  return b;
}

// A small deal is shown larger: the table grows until it meets the room between the score
// badges or the exit control, and never past the largest scale.
float TableScale(const DealBounds& b) {
  const eng::Vec2 size = b.Size();
  return std::min({kTuning.TableScaleMax, 2 * kTuning.TableRoom.x / size.x, 2 * kTuning.TableRoom.y / size.y});
}

// The cloth under the cards, sized to the rows of the deal.
void BuildTablePanel(eng::Node* root, const DealBounds& bounds, float scale) {
  eng::Node* panel = eng::Node::Create("TablePanel", root);
  panel->SetSize(bounds.Size() * scale);
  auto* img = panel->AddComponent<eng::Image>();
  img->SetRoundRect(48);
  img->SetColor(eng::Color(1, 1, 1, 0.32f));
  img->SetOutline(6, eng::Color(1, 1, 1, 0.7f));
  img->SetShadow({0, -12}, 24, eng::Color(0, 0, 0, 0.12f));
  img->SetRaycastTarget(false);
}

// The cards keep the deal's positions in the table's space; the table is scaled about its
// origin and moved so that the deal sits in the middle of the screen.
eng::Node* BuildCardTable(eng::Node* root, const DealBounds& bounds, float scale) {
  eng::Node* table = eng::Node::Create("CardTable", root);
  table->SetAnchors({0, 0.5f}, {0, 0.5f});
  table->SetSize({0, 0});
  table->SetAnchoredPosition({eng::Engine::CanvasSize().x / 2 - bounds.Centre().x * scale, -bounds.Centre().y * scale});
  table->SetLocalScale(scale);
  return table;
}

// The computer's banner says it is the computer's turn; a person's says it is their turn.
std::string TurnWords(bool computer) {
  if (computer) return Language::Label(&Language::ILabels::computerTurn, "Computer's turn");
  const auto& data = Language::LanguageMg::Instance().LanguageData;
  if (data && data->PublicString && !data->PublicString->YOURTURN.empty()) return data->PublicString->YOURTURN;
  return "Your turn";
}

// A side's turn banner, resting off its own edge of the screen.
eng::Node* Banner(eng::Node* root, const char* name, bool red, bool facesAcross, bool computer) {
  eng::Node* n = eng::Node::Create(name, root);
  const float edge = red ? 0.f : 1.f;
  n->SetAnchors({0.5f, edge}, {0.5f, edge});
  n->SetPivot({0.5f, edge});
  n->SetSize({1125, kBannerHeight});
  n->SetAnchoredPosition({0, red ? -kTuning.BannerHiddenY : kTuning.BannerHiddenY});
  auto* img = n->AddComponent<eng::Image>();
  img->SetRoundRect(60);
  img->SetColor(red ? dp::Palette::Red : dp::Palette::Blue);
  img->SetOutline(8, eng::Color(1, 1, 1, 0.9f));
  img->SetRaycastTarget(false);
  eng::Node* face = eng::Node::Create("Face", n);
  face->Stretch();
  if (facesAcross) face->SetLocalRotation(180);
  auto* label = dp::GameChrome::Label(face, "Text", TurnWords(computer), {0, red ? 20.f : -20.f}, {900, 140}, 96,
                                      eng::Color::White());
  label->SetBold(true);
  label->SetOutline(6, red ? dp::Palette::RedDeep : dp::Palette::BlueDeep);
  return n;
}

eng::Node* Build(eng::Node* parent) {
  auto& gm = dp::GameMg::Instance();
  const bool twoPlayers = gm.PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("FlopGame", parent);
  root->Stretch();

  eng::Node* bg = eng::Node::Create("BgImg", root);
  bg->Stretch();
  auto* bgImg = bg->AddComponent<eng::Image>();
  bgImg->SetPicture(kTablePicture);
  bgImg->SetColor(kTuning.redColor);
  bgImg->SetRaycastTarget(false);
  const DealBounds bounds = Bounds(FlopGameMg::DealSize());
  const float scale = TableScale(bounds);
  BuildTablePanel(root, bounds, scale);
  eng::Node* table = BuildCardTable(root, bounds, scale);
  // The cursors lie under the cards, their rims showing around the card they point at.
  const eng::Vec2 cursorSize = kTuning.CardSize + eng::Vec2{2, 2} * kTuning.CursorMargin;
  dp::KeyCursor* cursors[2];
  for (bool red : {true, false})
    cursors[red ? 0 : 1] = dp::KeyCursor::Create(table, red ? "RedCursor" : "BlueCursor", red, FlopKeys.For(red),
                                                 cursorSize, kTuning.CursorRadius);

  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.ScoreBadgeDistance, twoPlayers);
  eng::Node* red = Banner(root, "RedBox", true, false, false);
  eng::Node* blue = Banner(root, "BlueBox", false, twoPlayers, !twoPlayers);

  auto* mg = root->AddComponent<FlopGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  mg->audioClipSuccess = res.LoadClip(kClipSuccess);
  mg->audioClipRemove = res.LoadClip(kClipRemove);
  mg->cardTemplate = kCardTemplate;
  mg->cardTable = table;
  mg->bgImg = bgImg;
  mg->redBoxRt = red;
  mg->blueBoxRt = blue;
  mg->cursors = {cursors[0], cursors[1]};
  return root;
}
}  // namespace

void RegisterFlopTemplate(eng::Resources& r) {
  RegisterCardPictures(r);
  RegisterClips(r);
  r.RegisterTemplate(kCardTemplate, BuildCard);
  r.RegisterTemplate("GamePrefabs/FlopGame", Build);
}

}  // namespace FlopGame
