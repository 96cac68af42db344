/*
 * Registers the duel's drawn pictures, its synthesised sounds and the function that builds its
 * node tree. Build puts the backdrop, score badges and game component on a root, then makes a red
 * and a blue role, each with a question box and a row of three answer buttons. It wires these
 * parts into the reference fields through which the game code reaches them. Clips and marks are
 * found by the same key strings they are registered under, so registration has to come before a
 * build.
 */
#include "games/answer/AnswerTemplate.h"

#include <string>

#include "core/GameMg.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/answer/AnswerGameMg.h"
#include "games/answer/AnswerResultBoxMg.h"
#include "games/answer/AnswerResultItemMg.h"
#include "games/answer/AnswerRoleMg.h"
#include "games/answer/AnswerTitleMg.h"
#include "games/answer/AnswerTuning.h"
#include "util/GameChrome.h"
#include "util/Palette.h"

namespace AnswerGame {
namespace {
namespace Palette = dp::Palette;

constexpr const char* kSkin = "GameSkin/AnswerGame";
constexpr const char* kOk = "GameAssets/AnswerGame/Ok";
constexpr const char* kNo = "GameAssets/AnswerGame/No";
constexpr const char* kNoBan = "GameAssets/AnswerGame/NoBan";
constexpr const char* kClipOk = "Sound/AnswerGame/ok";
constexpr const char* kClipNo = "Sound/AnswerGame/no";

// Right and wrong read the same in every language: green and a tick, a dark veil and a cross
// (dark so that it stands out on red's buttons too).
constexpr eng::Color kRight = eng::Color::Rgb255(46, 178, 104);
constexpr eng::Color kWrong = eng::Color::Rgb255(150, 30, 48);
// Shared by the button face and the marks drawn over it; with different radii the face would show
// at the corners or the mark would stick out.
constexpr float kItemRadius = 48;

// The sums use the full-width plus and minus, which only the East Asian face carries; the
// digits of that face match them.
constexpr const char* kSumFont = "Chinese";

// Points are fractions of s around the centre c, with y upwards. For s = 100 the stroke runs from
// (-50, 2) down to (-15, -32) and up to (52, 38).
void DrawTick(eng::DrawList& d, eng::Vec2 c, float s, float width, eng::Color col) {
  d.Polyline({c + eng::Vec2{-0.5f, 0.02f} * s, c + eng::Vec2{-0.15f, -0.32f} * s, c + eng::Vec2{0.52f, 0.38f} * s},
             width, col);
}

void DrawCross(eng::DrawList& d, eng::Vec2 c, float s, float width, eng::Color col) {
  d.Line(c + eng::Vec2{-0.4f, -0.4f} * s, c + eng::Vec2{0.4f, 0.4f} * s, width, col);
  d.Line(c + eng::Vec2{-0.4f, 0.4f} * s, c + eng::Vec2{0.4f, -0.4f} * s, width, col);
}

// The marks cover the whole answer, so the result reads from across the table.
void DrawOk(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  d.RoundRect(min, size, kItemRadius, kRight.WithAlpha(0.92f) * tint);
  // Sized from the height alone, so the tick keeps its shape on a wide button. Multiplying each
  // colour by tint lets the caller fade the whole picture at once.
  DrawTick(d, min + size * 0.5f, size.y * 0.62f, size.y * 0.13f, eng::Color::White() * tint);
}

void DrawNo(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  d.RoundRect(min, size, kItemRadius, Palette::Night.WithAlpha(0.9f) * tint);
  DrawCross(d, min + size * 0.5f, size.y * 0.55f, size.y * 0.12f, Palette::RedLight * tint);
}

void DrawNoBan(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  const eng::Vec2 c = min + size * 0.5f;
  // Taken from the width alone, so the picture needs a square node to fit; BuildItem gives it 110
  // by 110, which makes r 55.
  const float r = size.x * 0.5f;
  d.Circle(c + eng::Vec2{0, -r * 0.08f}, r, Palette::Shadow * tint);
  d.Circle(c, r, eng::Color::White() * tint);
  d.Ring(c, r * 0.78f, r * 0.2f, kWrong * tint);
  // The bar's ends lie 0.55 times the square root of 2, about 0.78 of r, from the centre. That is
  // the radius given to the ring, so the bar meets it.
  const float k = r * 0.55f;
  d.Line(c + eng::Vec2{-k, k}, c + eng::Vec2{k, -k}, r * 0.2f, kWrong * tint, false);
}

// Four tiles with the four operations: the sign of the quick-sum duel on the home list.
void DrawSkin(eng::DrawList& d, eng::Vec2 min, eng::Vec2 size, eng::Color tint) {
  d.RoundRect(min, size, size.x * 0.14f, Palette::Paper * tint);
  // Two tiles and three gaps fill the width: for 100 the gap is 6 and each tile 41. Heights use
  // the same figures, so this picture is meant to be square too.
  const float gap = size.x * 0.06f, tile = (size.x - 3 * gap) / 2;
  const float w = tile * 0.14f, arm = tile * 0.28f;
  for (int i = 0; i < 4; ++i) {
    // The column is i % 2 and the row counts down from the top: 0 is plus at top left, 1 minus at
    // top right, 2 times at bottom left and 3 divide at bottom right.
    const eng::Vec2 at = min + eng::Vec2{gap + float(i % 2) * (tile + gap), gap + float(1 - i / 2) * (tile + gap)};
    const bool red = i == 0 || i == 3;
    // The deeper colour goes down first and a little lower, so it shows as a rim under the tile.
    d.RoundRect(at + eng::Vec2{0, -tile * 0.05f}, {tile, tile}, tile * 0.22f, (red ? Palette::RedDeep : Palette::BlueDeep) * tint);
    d.RoundRect(at, {tile, tile}, tile * 0.22f, (red ? Palette::Red : Palette::Blue) * tint);
    const eng::Vec2 c = at + eng::Vec2{tile, tile} * 0.5f;
    const eng::Color ink = eng::Color::White() * tint;
    if (i != 2) d.Line(c - eng::Vec2{arm, 0}, c + eng::Vec2{arm, 0}, w, ink);  // +, − and ÷ share the bar
    if (i == 0) d.Line(c - eng::Vec2{0, arm}, c + eng::Vec2{0, arm}, w, ink);
    // DrawCross reaches 0.4 of its size each way, so 1.6 arms give strokes about 0.9 of an arm
    // long from the centre, close to the bars of the other signs.
    if (i == 2) DrawCross(d, c, arm * 1.6f, w, ink);
    if (i == 3) {
      d.Circle(c + eng::Vec2{0, arm * 0.75f}, w * 0.75f, ink);
      d.Circle(c - eng::Vec2{0, arm * 0.75f}, w * 0.75f, ink);
    }
  }
}

void RegisterClips(eng::Resources& r) {
  using W = eng::SynthNote::Wave;
  // Right: a quick rising chime. Wrong: a short falling buzz.
  std::vector<eng::SynthNote> ok;
  const float tones[] = {783.99f, 1046.5f, 1318.5f};
  for (int i = 0; i < 3; ++i) ok.push_back({W::Triangle, 0.06f * float(i), 0.22f, tones[i], 0, 0.4f, 0.004f, 0.16f});
  r.RegisterClip(kClipOk, eng::Synthesize("ok", ok));
  std::vector<eng::SynthNote> no{{W::Square, 0, 0.16f, 220, 160, 0.22f, 0.004f, 0.06f},
                                 {W::Square, 0.17f, 0.26f, 180, 110, 0.22f, 0.004f, 0.15f},
                                 {W::Noise, 0, 0.05f, 0, 0, 0.08f, 0.001f, 0.04f, 0, 0.6f}};
  r.RegisterClip(kClipNo, eng::Synthesize("no", no));
}

eng::Node* Box(const std::string& name, eng::Node* parent, eng::Vec2 size, float y, bool upright) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetSize(size);
  n->SetAnchoredPosition({0, y});
  // Blue's side is turned to face across the table; against the computer its boxes turn back
  // so the one player reads them the right way up.
  if (upright) n->SetLocalRotation(180);
  return n;
}

eng::Image* Mark(eng::Node* parent, const char* name, const char* picture, eng::Vec2 size, eng::Vec2 at) {
  eng::Node* n = eng::Node::Create(name, parent);
  n->SetSize(size);
  n->SetAnchoredPosition(at);
  auto* img = n->AddComponent<eng::Image>();
  img->SetPicture(picture);
  // The marks lie over the button and must not take touches meant for it.
  img->SetRaycastTarget(false);
  // Hidden until ShowMark turns it on; Init hides it again for the next question.
  n->SetActive(false);
  return img;
}

AnswerTitleMg* BuildAnswerBox(eng::Node* box, bool red) {
  auto* panel = box->AddComponent<eng::Image>();
  panel->SetRoundRect(70);
  panel->SetColor(Palette::Paper);
  panel->SetOutline(10, red ? Palette::RedDeep : Palette::BlueDeep);
  panel->SetShadow({0, -16}, 26, Palette::Shadow);
  panel->SetRaycastTarget(false);
  auto* title = box->AddComponent<AnswerTitleMg>();
  const eng::Vec2 size = box->size();
  auto* text = dp::GameChrome::Label(box, "TitleTxt", "", {0, 0}, size - eng::Vec2{60, 40}, kTuning.titleFontSize,
                                     Palette::Ink);
  text->SetLanguage(kSumFont);
  text->SetBold(true);
  title->titleTxt = text;
  return title;
}

AnswerResultItemMg* BuildItem(eng::Node* box, int i, bool red) {
  const eng::Vec2 size{kTuning.resultItemWidth, kTuning.resultItemHeight};
  eng::Node* n = eng::Node::Create("Result_" + std::to_string(i), box);
  n->SetSize(size);
  // Taking 1 from i centres the row: with buttons 300 wide and gaps of 30 the three sit at -330, 0
  // and 330.
  n->SetAnchoredPosition({float(i - 1) * (kTuning.resultItemWidth + kTuning.resultItemGap), 0});
  auto* face = n->AddComponent<eng::Image>();
  face->SetRoundRect(kItemRadius);
  face->SetColor(red ? Palette::RedDeep : Palette::BlueDeep);
  face->SetOutline(8, eng::Color(1, 1, 1, 0.9f));
  face->SetShadow({0, -14}, 20, Palette::Shadow);
  // The item looks for the Button in its Awake to hook the press, so the Button has to be on the
  // node first.
  n->AddComponent<eng::Button>();
  auto* item = n->AddComponent<AnswerResultItemMg>();
  item->effectTime = kTuning.effectTime;
  auto* text = dp::GameChrome::Label(n, "ResultTxt", "", {0, 0}, size - eng::Vec2{30, 30}, kTuning.resultFontSize,
                                     eng::Color::White());
  text->SetLanguage(kSumFont);
  text->SetBold(true);
  item->resultTxt = text;
  // Made after the label, so that the marks lie over the number.
  item->okImg = Mark(n, "OkImg", kOk, size, {0, 0});
  item->noImg = Mark(n, "NoImg", kNo, size, {0, 0});
  // Centred 20 units in from the top right corner, so the 110-unit badge sticks out 35 past both
  // edges.
  item->noBanImg = Mark(n, "NoBanImg", kNoBan, {110, 110}, {size.x * 0.5f - 20, size.y * 0.5f - 20});
  // The two large marks sweep across as ShowMark raises their fill amount. The badge gets no fill
  // method because it appears whole.
  item->okImg->SetFillMethod(eng::FillMethod::Horizontal);
  item->noImg->SetFillMethod(eng::FillMethod::Horizontal);
  return item;
}

AnswerRoleMg* BuildRole(eng::Node* root, bool red, bool twoPlayers) {
  eng::Node* n = eng::Node::Create(red ? "RoleRed" : "RoleBlue", root);
  // With no height, the side's y offsets count from one line through its middle. Blue's half turn
  // about that line then puts the same offsets on the opposite half.
  n->SetSize({1125, 0});
  if (!red) n->SetLocalRotation(180);
  const bool upright = !red && !twoPlayers;
  auto* role = n->AddComponent<AnswerRoleMg>();
  role->isRed = red;
  // These hold until InitAi draws values for the difficulty, and stay if the mode has no entry in
  // the tuning tables.
  role->aiChooseMaxTime = kTuning.aiChooseMaxTimeInitial;
  role->aiCorrectGain = kTuning.aiCorrectGainInitial;

  eng::Node* answerBox = Box("AnswerBox", n, {kTuning.answerBoxWidth, kTuning.answerBoxHeight}, kTuning.answerBoxY, upright);
  role->answerBoxRt = answerBox;
  // The group lets the role fade the box and everything in it through a single alpha.
  role->answerGroup = answerBox->AddComponent<eng::CanvasGroup>();
  role->mAnswerTitleMg = BuildAnswerBox(answerBox, red);

  // Three buttons and two gaps: with 300 and 30 that is 960, whose edges at -480 and 480 match the
  // outer buttons.
  const float rowWidth = 3 * kTuning.resultItemWidth + 2 * kTuning.resultItemGap;
  eng::Node* resultBox = Box("ResultBox", n, {rowWidth, kTuning.resultItemHeight}, kTuning.resultBoxY, upright);
  role->resultBoxRt = resultBox;
  role->resultGroup = resultBox->AddComponent<eng::CanvasGroup>();
  auto* results = resultBox->AddComponent<AnswerResultBoxMg>();
  // Pushed in index order, because Refresh gives item i the answer at index i.
  for (int i = 0; i < 3; ++i) results->mResultItemList.push_back(BuildItem(resultBox, i, red));
  role->mAnswerResultBoxMg = results;
  return role;
}

eng::Node* Build(eng::Node* parent) {
  // Read once, while the tree is built, so the play mode must be set by then; it fixes which way
  // blue's boxes face.
  const bool twoPlayers = dp::GameMg::Instance().PkType == dp::EPKType::User;
  auto& res = eng::Engine::Get().resources();
  eng::Node* root = eng::Node::Create("AnswerGame", parent);
  root->Stretch();
  dp::GameChrome::Backdrop(root);
  auto scores = dp::GameChrome::ScoreBadges(root, kTuning.scoreDistance, twoPlayers);

  auto* mg = root->AddComponent<AnswerGameMg>();
  mg->BaseRt = root;
  mg->GardeText = scores.red;
  mg->GardeEnemyText = scores.blue;
  mg->audioSource = root->AddComponent<eng::AudioSource>();
  mg->audioClipOk = res.LoadClip(kClipOk);
  mg->audioClipNo = res.LoadClip(kClipNo);
  // The game skips a missing role when it deals a question, so both have to be in place before
  // play starts.
  mg->mAnswerRoleMgRed = BuildRole(root, true, twoPlayers);
  mg->mAnswerRoleMgBlue = BuildRole(root, false, twoPlayers);
  return root;
}
}  // namespace

void RegisterAnswerTemplate(eng::Resources& r) {
  r.RegisterPicture(kOk, DrawOk);
  r.RegisterPicture(kNo, DrawNo);
  r.RegisterPicture(kNoBan, DrawNoBan);
  r.RegisterPicture(kSkin, DrawSkin);
  RegisterClips(r);
  r.RegisterTemplate("GamePrefabs/AnswerGame", Build);
}

}  // namespace AnswerGame
